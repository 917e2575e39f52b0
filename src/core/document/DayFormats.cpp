// The day's file formats: the document's archive image (.tsl) and the exchange form Plandor
// writes, read whole and checked before anything of the current day is touched.
#include "document/DayFormats.h"

#include <exception>
#include <string>
#include <utility>

#include "document/Archive.h"
#include "document/DayNames.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil {

// Returns false with the writer's reason in two places: when the file cannot be opened, and when
// the final Close fails.
bool WriteExchangeDay(const std::string& path, CTournoi& tournoi, CMatches& matches,
                      CJoueurs& joueurs, std::string* reason) {
  CXmlWriter writer(path);
  if (!writer.IsOpen()) {
    if (reason) *reason = writer.FailureReason();
    return false;
  }
  writer.WriteDeclaration();
  tournoi.WriteXml(writer);
  matches.WriteXml(writer);
  joueurs.WriteXml(writer);
  writer.CloseElement();
  writer.CloseAllElements();
  // Only a successful Close makes the export count, so a failure that shows up when the bytes are
  // flushed at the end still fills `reason`.
  if (writer.Close()) return true;
  if (reason) *reason = writer.FailureReason();
  return false;
}

void SerializeDay(CArchive& ar, CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs) {
  tournoi.Serialize(ar);
  matches.Serialize(ar);
  matches.attente.Serialize(ar);
  joueurs.Serialize(ar);
}

bool LoadDayArchive(const std::string& bytes, CTournoi& tournoi, CMatches& matches,
                    CJoueurs& joueurs, std::string* error) {
  try {
    CArchive ar(bytes);
    SerializeDay(ar, tournoi, matches, joueurs);
    // Checked once after all four parts, so a damaged archive may already have filled the objects
    // partly.
    if (!ar.IsOk()) {
      if (error) *error = ar.Error();
      return false;
    }
    return true;
  } catch (const std::exception& e) {  // out of memory
    if (error) *error = e.what();
    return false;
  }
}

std::string StoreDayArchive(CTournoi& tournoi, CMatches& matches, CJoueurs& joueurs) {
  CArchive ar;
  SerializeDay(ar, tournoi, matches, joueurs);
  // An empty string means a failed store; recovery writing skips it.
  return ar.IsOk() ? ar.TakeBytes() : std::string();
}

bool ReadExchangeDay(CXmlReader& reader, CTournoi& tournoi, CMatches& matches,
                     CJoueurs& joueurs) {
  const bool ok = reader.IsOpen();
  if (ok) {
    tournoi.ReadXml(reader);
    matches.ReadXml(reader);
    joueurs.ReadXml(reader);
  }
  // These run even when nothing was read, so the objects always come back with names and columns
  // that match what they hold.
  matches.RefreshPlayerNames(joueurs);
  matches.AssignColumns(tournoi);
  return ok;
}

ExchangeCheck CheckExchangeFile(const std::string& bytes) {
  CXmlReader reader = CXmlReader::FromBytes(bytes);
  return CheckExchangeReader(reader);
}

ExchangeCheck CheckExchangeReader(CXmlReader& reader, CTournoi* header) {
  if (!reader.IsOpen()) return ExchangeCheck::Unreadable;
  // Rewound before and after each pass, so the check begins at the top whatever the caller read,
  // and the import that follows starts from the beginning.
  reader.Rewind();
  const bool hasPlanning = reader.FindElement("planning");
  reader.Rewind();
  if (!hasPlanning) return ExchangeCheck::Unreadable;
  CTournoi read;
  read.ReadXml(reader);
  reader.Rewind();
  // Only the header's `src` decides; the header is handed back even when the file is not from
  // Plandor.
  const bool plandor = read.src == "Plandor";
  if (header) *header = std::move(read);
  return plandor ? ExchangeCheck::Ok : ExchangeCheck::NotFromPlandor;
}

bool ArchiveHoldsImport(const std::string& exchangeBytes, const std::string& planningFolder) {
  if (CheckExchangeFile(exchangeBytes) != ExchangeCheck::Ok) return false;
  try {
    CXmlReader reader = CXmlReader::FromBytes(exchangeBytes);
    CTournoi t;
    CMatches m;
    CJoueurs j;
    ReadExchangeDay(reader, t, m, j);
    // An empty day never counts as held, so replacing the archive is treated as losing something.
    if (m.empty()) return false;
    const auto archived = ReadWholeFile(GetArchivePath(planningFolder, t));
    // A byte-for-byte comparison between the archived file and the image of the imported day; a
    // missing archive gives false.
    return archived && *archived == StoreDayArchive(t, m, j);
  } catch (const std::exception&) {  // out of memory
    return false;
  }
}

}  // namespace tressil
