// The day's exchange with Plandor: importing its file (from the temporary folder or a
// chosen file) in place of the current day, and writing the day back for it.
#include "document/TressilDoc.h"

#include "document/DocumentText.h"
#include "document/Settings.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"
#include "text/Strings.h"
#include "text/ShownDate.h"

namespace tressil {

std::string CTressilDoc::GetIncomingExchangePath() const {
  return paths_.tempFolder + "/" + kIncomingName;
}

std::string CTressilDoc::GetOutgoingExchangePath() const {
  return paths_.tempFolder + "/" + kOutgoingName;
}

bool CTressilDoc::CanImportLocal() const { return CanRead(GetIncomingExchangePath()); }

bool CTressilDoc::OnImportFile(const FileChooser& chooseFile) {
  ReplaceScope scope(*this);
  if (!LeaveDay()) return false;
  const std::optional<std::string> path = chooseFile ? chooseFile() : std::nullopt;
  if (!path || path->empty()) return false;
  return ImportChosenFile(*path);
}

bool CTressilDoc::OnImportLocal() {
  ReplaceScope scope(*this);
  if (!LeaveDay()) return false;
  return ImportChosenFile(GetIncomingExchangePath());
}

bool CTressilDoc::ImportChosenFile(const std::string& path) {
  ReplaceScope scope(*this);
  auto bytes = ReadWholeFile(path);
  CXmlReader reader = CXmlReader::FromBytes(bytes ? std::move(*bytes) : std::string());
  if (CheckExchangeReader(reader) != ExchangeCheck::Ok) {
    messages_.AddMessage(ICON_ERROR, LoadString(IDS_NOT_FROM_PLANDOR));
    return false;
  }
  if (!ImportPlanning(path, reader, true)) return false;
  title_ = tournoi.GetTitle();
  return true;
}

bool CTressilDoc::ConfirmArchiveOverwrite(const std::string& path) {
  CTournoi header;
  if (!ReadPlanningHeader(path, header)) return true;
  return ConfirmArchiveOverwrite(header);
}

bool CTressilDoc::ConfirmArchiveOverwrite(const CTournoi& header) {
  if (!CanRead(tressil::GetArchivePath(paths_.planningFolder, header))) return true;
  const std::string question = LoadString(IDS_ARCHIVE_EXISTS);
  return questions_.AskYesNo(FormatText(question.c_str(), ShownDate(header.date).c_str()));
}

bool CTressilDoc::ImportPlanning(const std::string& path, bool replace) {
  if (path.empty()) return false;
  // The file is read once: what is checked is what gets imported.
  auto bytes = ReadWholeFile(path);
  CXmlReader reader = CXmlReader::FromBytes(bytes ? std::move(*bytes) : std::string());
  return ImportPlanning(path, reader, replace);
}

bool CTressilDoc::ImportPlanning(const std::string& path, CXmlReader& reader, bool replace) {
  if (path.empty()) return false;
  ReplaceScope scope(*this);
  CTournoi header;
  const ExchangeCheck check = CheckExchangeReader(reader, &header);
  if (check == ExchangeCheck::Unreadable) {
    messages_.AddMessage(ICON_ERROR,
                         FormatText(LoadString(IDS_IMPORT_UNREADABLE).c_str(), path.c_str()));
    return false;
  }
  if (check == ExchangeCheck::NotFromPlandor) {
    messages_.AddMessage(ICON_ERROR, LoadString(IDS_NOT_FROM_PLANDOR));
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
    m.duree = matches.duree;  // the day frame carries over when the file gives none
    m.debut = matches.debut;
    m.fin = matches.fin;
    try {
      ReadExchangeDay(reader, t, m, j);
    } catch (const std::exception&) {  // out of memory
      messages_.AddMessage(
          ICON_ERROR, FormatText(LoadString(IDS_IMPORT_UNREADABLE).c_str(), path.c_str()));
      return false;
    }
    ReplaceWithDay(t, m, j);
    // The desk's calls of a day imported again stay, for the matches still to be played.
    deskData = ReadDeskDataBeside(GetArchivePath(), deskDataWarning_ = {});
    DropEndedCalls(deskData, matches);
  } else {
    AboutToReplace();
    ReadExchangeDay(reader, tournoi, matches, joueurs);
  }
  reader.Close();  // the file's bytes are not needed for the archive written next
  title_ = tournoi.GetTitle();
  MarkUnmodified();

  // The import replaces the archived day by choice (question 135): nothing to compare.
  save_.Remember(GetArchivePath(), FileStamp::Of(GetArchivePath()));
  OnFileSave();
  messages_.ClearMessages();
  messages_.AddMessage(ICON_INFO, LoadString(IDS_IMPORT_OK));
  if (replace) SayDeskDataWarning();
  settings_.SetSetting("general", "docCourant", GetArchivePath());
  return true;
}

bool CTressilDoc::ReadPlanning(const std::string& path) {
  ReplaceScope scope(*this);
  CXmlReader reader(path);
  AboutToReplace();
  const bool ok = ReadExchangeDay(reader, tournoi, matches, joueurs);
  if (ok) {
    reader.Close();
    title_ = tournoi.GetTitle();
  }
  MarkUnmodified();
  return ok;
}

// ---- export ---------------------------------------------------------------------------

bool CTressilDoc::WritePlanning(const std::string& path, std::string* reason) {
  return WriteExchangeDay(path, tournoi, matches, joueurs, reason);
}

std::string CTressilDoc::GetExportFileName() const {
  return "TSL " + SafeFileName(tournoi.GetFileDate()) + ".pgx";
}

bool CTressilDoc::OnExportFile(const std::string& path) {
  return !path.empty() && ExportTo(path, IDS_EXPORT_DISK_OK, IDS_EXPORT_DISK_FAILED);
}

bool CTressilDoc::OnExportLocal() {
  return ExportTo(GetOutgoingExchangePath(), IDS_EXPORT_TEMP_OK, IDS_EXPORT_TEMP_FAILED);
}

bool CTressilDoc::ExportTo(const std::string& path, int done, int failed) {
  std::string reason;
  if (WritePlanning(path, &reason)) {
    messages_.AddMessage(ICON_INFO, LoadString(done));
    return true;
  }
  // The write replaces the file whole, so nothing partial was left; an older file at the
  // same place goes too.
  RemoveFile(path);
  messages_.AddMessage(ICON_ERROR, LineWithReason(LoadString(failed), reason));
  return false;
}

}  // namespace tressil
