// The day's exchange with Plandor: importing its file (from the temporary folder or a
// chosen file) in place of the current day, and writing the day back for it.
#include "document/DayExchange.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "document/DayFormats.h"
#include "document/DayNames.h"
#include "document/DocumentText.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"
#include "text/ShownDate.h"
#include "text/Strings.h"

namespace tressil {

bool CDayExchange::OnImportFile(const CTressilDoc::FileChooser& chooseFile) {
  CTressilDoc::ReplaceScope scope(doc_);
  if (!doc_.LeaveDay()) return false;
  const std::optional<std::string> path = chooseFile ? chooseFile() : std::nullopt;
  if (!path || path->empty()) return false;
  return ImportChosenFile(*path);
}

bool CDayExchange::OnImportLocal() {
  CTressilDoc::ReplaceScope scope(doc_);
  if (!doc_.LeaveDay()) return false;
  return ImportChosenFile(doc_.GetIncomingExchangePath());
}

bool CDayExchange::ImportChosenFile(const std::string& path) {
  CTressilDoc::ReplaceScope scope(doc_);
  auto bytes = ReadWholeFile(path);
  CXmlReader reader = CXmlReader::FromBytes(bytes ? std::move(*bytes) : std::string());
  if (CheckExchangeReader(reader) != ExchangeCheck::Ok) {
    doc_.messages_.AddMessage(ICON_ERROR, LoadString(IDS_NOT_FROM_PLANDOR));
    return false;
  }
  if (!ImportPlanning(path, reader, true)) return false;
  doc_.title_ = doc_.tournoi.GetTitle();
  return true;
}

bool CDayExchange::ConfirmArchiveOverwrite(const std::string& path) {
  CTournoi header;
  if (!ReadPlanningHeader(path, header)) return true;
  return ConfirmArchiveOverwrite(header);
}

bool CDayExchange::ConfirmArchiveOverwrite(const CTournoi& header) {
  if (!CanRead(tressil::GetArchivePath(doc_.paths_.planningFolder, header))) return true;
  const std::string question = LoadString(IDS_ARCHIVE_EXISTS);
  return doc_.questions_.AskYesNo(FormatText(question.c_str(), ShownDate(header.date).c_str()));
}

bool CDayExchange::ImportPlanning(const std::string& path, bool replace) {
  if (path.empty()) return false;
  // The file is read once: what is checked is what gets imported.
  auto bytes = ReadWholeFile(path);
  CXmlReader reader = CXmlReader::FromBytes(bytes ? std::move(*bytes) : std::string());
  return ImportPlanning(path, reader, replace);
}

bool CDayExchange::ImportPlanning(const std::string& path, CXmlReader& reader, bool replace) {
  if (path.empty()) return false;
  CTressilDoc::ReplaceScope scope(doc_);
  CTournoi header;
  const ExchangeCheck check = CheckExchangeReader(reader, &header);
  if (check == ExchangeCheck::Unreadable) {
    doc_.messages_.AddMessage(ICON_ERROR,
                         FormatText(LoadString(IDS_IMPORT_UNREADABLE).c_str(), path.c_str()));
    return false;
  }
  if (check == ExchangeCheck::NotFromPlandor) {
    doc_.messages_.AddMessage(ICON_ERROR, LoadString(IDS_NOT_FROM_PLANDOR));
    return false;
  }
  // The header read from the file decides, as ConfirmArchiveOverwrite(path) would.
  if (!ConfirmArchiveOverwrite(header)) return false;

  reader.Rewind();
  if (replace) {
    // Read apart and swapped in whole, so that nothing can leave half a day behind.
    CTournoi t;
    CMatches m;
    CJoueurs j;
    m.duree = doc_.matches.duree;  // the day frame carries over when the file gives none
    m.debut = doc_.matches.debut;
    m.fin = doc_.matches.fin;
    try {
      ReadExchangeDay(reader, t, m, j);
    } catch (const std::exception&) {  // out of memory
      doc_.messages_.AddMessage(
          ICON_ERROR, FormatText(LoadString(IDS_IMPORT_UNREADABLE).c_str(), path.c_str()));
      return false;
    }
    doc_.ReplaceWithDay(t, m, j);
    // The desk's calls of a day imported again stay, for the matches still to be played.
    doc_.deskData = ReadDeskDataBeside(doc_.GetArchivePath(), doc_.deskDataWarning_ = {});
    DropEndedCalls(doc_.deskData, doc_.matches);
  } else {
    doc_.AboutToReplace();
    ReadExchangeDay(reader, doc_.tournoi, doc_.matches, doc_.joueurs);
  }
  reader.Close();  // the file's bytes are not needed for the archive written next
  doc_.title_ = doc_.tournoi.GetTitle();
  doc_.MarkUnmodified();

  // The import replaces the archived day by choice (question 135): nothing to compare.
  doc_.save_.Remember(doc_.GetArchivePath(), FileStamp::Of(doc_.GetArchivePath()));
  doc_.OnFileSave();
  doc_.messages_.ClearMessages();
  doc_.messages_.AddMessage(ICON_INFO, LoadString(IDS_IMPORT_OK));
  if (replace) doc_.SayDeskDataWarning();
  doc_.settings_.SetSetting("general", "docCourant", doc_.GetArchivePath());
  return true;
}

bool CDayExchange::ReadPlanning(const std::string& path) {
  CTressilDoc::ReplaceScope scope(doc_);
  CXmlReader reader(path);
  doc_.AboutToReplace();
  const bool ok = ReadExchangeDay(reader, doc_.tournoi, doc_.matches, doc_.joueurs);
  if (ok) {
    reader.Close();
    doc_.title_ = doc_.tournoi.GetTitle();
  }
  doc_.MarkUnmodified();
  return ok;
}

bool CDayExchange::OnExportFile(const std::string& path) {
  return !path.empty() && ExportTo(path, IDS_EXPORT_DISK_OK, IDS_EXPORT_DISK_FAILED);
}

bool CDayExchange::OnExportLocal() {
  return ExportTo(doc_.GetOutgoingExchangePath(), IDS_EXPORT_TEMP_OK, IDS_EXPORT_TEMP_FAILED);
}

bool CDayExchange::ExportTo(const std::string& path, int done, int failed) {
  std::string reason;
  if (doc_.WritePlanning(path, &reason)) {
    doc_.messages_.AddMessage(ICON_INFO, LoadString(done));
    return true;
  }
  // The write replaces the file whole, so nothing partial was left; an older file at the
  // same place goes too.
  RemoveFile(path);
  doc_.messages_.AddMessage(ICON_ERROR, LineWithReason(LoadString(failed), reason));
  return false;
}

}  // namespace tressil
