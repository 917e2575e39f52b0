/*
 * Reads and writes the planning header of an exchange file and derives titles, file names, season
 * and court columns from it. ReadXml enters and leaves the tournoi, epreuves and courts containers
 * in turn, so a missing child reads as empty. WriteXml leaves planning open for the caller.
 * ReadPlanningHeader wraps ReadXml so that the target is always replaced whole.
 */
#include "Tournoi.h"

#include <algorithm>
#include <limits>

#include "Clock.h"
#include "TextScan.h"
#include "XmlStream.h"
#include "text/Strings.h"
#include "text/ShownDate.h"

namespace tressil {

void CTournoi::ReadXml(CXmlReader& reader) {
  if (!reader.FindElement("planning")) return;
  src = reader.GetAttribute("src");
  date = reader.GetAttribute("date");
  iJour = reader.GetAttributeInt16("iJour");
  version = reader.GetAttribute("version");
  // The check comes before any child is read, so an old file keeps its src, date, iJour and
  // version but gets no tournament data; the emptied src marks it as not importable.
  if (GetVersionNumber() < kMinPlandorVersion) {
    src.clear();
    return;
  }

  // Each container bounds the search for its children, so that a missing child reads as
  // empty instead of being taken from whatever follows.
  if (!reader.EnterElement("tournoi")) return;
  id = reader.GetAttributeInt32("id");
  type = reader.GetAttribute("type");
  nom = reader.GetElement("nom");
  clubNom = reader.GetElement("clubNom");
  dateDebut = reader.GetElement("dateDebut");
  dateFin = reader.GetElement("dateFin");
  reader.LeaveElement();

  if (!reader.EnterElement("epreuves")) return;
  const std::int16_t nbEpreuves = reader.GetAttributeInt16("nb");
  // Exactly nb children are read, and each search stays inside epreuves, so a list shorter than nb
  // adds empty names rather than names taken from courts.
  for (int i = 0; i < nbEpreuves; ++i) epreuves.push_back(reader.GetElement("epreuve"));
  reader.LeaveElement();

  if (!reader.EnterElement("courts")) return;
  const std::int16_t nbCourts = reader.GetAttributeInt16("nb");
  for (int i = 0; i < nbCourts; ++i) courts.push_back(reader.GetElement("court"));
  reader.LeaveElement();
}

void CTournoi::WriteXml(CXmlWriter& writer) const {
  writer.OpenElement("planning");
  writer.WriteAttribute("src", "Tressil");
  writer.WriteAttribute("date", date);
  writer.WriteAttribute("iJour", iJour);
  writer.WriteAttribute("version", version);
  writer.OpenElement("tournoi");
  writer.WriteAttribute("id", id);
  writer.WriteAttribute("type", type);
  writer.WriteElement("nom", nom);
  writer.WriteElement("clubNom", clubNom);
  writer.WriteElement("dateDebut", dateDebut);
  writer.WriteElement("dateFin", dateFin);
  writer.CloseElement();
}

// Assigning a default-built object resets every member to its initializer and empties both
// vectors.
void CTournoi::Clear() { *this = CTournoi(); }

std::string CTournoi::GetTitle() const {
  std::string title = LoadString(IDS_PLANNING) + ' ';
  if (!date.empty()) title += LoadString(IDS_DU) + ' ' + ShownDate(date);
  return title;
}

std::string CTournoi::GetFileDate() const {
  std::string out = date;
  for (char& c : out) {
    if (c == '/') c = '_';
    else if (c == '.') c = '-';
  }
  return out;
}

std::string CTournoi::GetLabel() const { return nom + " - " + clubNom; }

int CTournoi::GetSeasonYear() const {
  std::int64_t year = 0;
  std::int64_t month = 0;
  if (dateDebut.empty()) {
    const LocalTime now = Clock().Now();
    year = now.year;
    month = now.month;
  } else {
    std::int64_t v[3] = {0, 0, 0};
    ScanInts(dateDebut, '/', v, 3);
    month = v[1];
    year = v[2];
  }
  // Seasons turn in October: a start of 15/10/2010 gives 2011 and 12/07/2010 gives 2010. Fields
  // that ScanInts cannot read stay 0, so a dateDebut without a year gives year 0.
  if (month >= 10 && month <= 12) ++year;
  return static_cast<int>(std::clamp<std::int64_t>(year, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

std::int16_t CTournoi::GetCourtIndex(const std::string& court) const {
  // An empty name is column 0 even when the list holds empty names.
  if (court.empty()) return 0;
  // The cap of 32767 keeps every returned position within int16_t; courts past it answer 0, like
  // an unknown name.
  const std::size_t n = std::min<std::size_t>(courts.size(), 32767);
  for (std::size_t i = 0; i < n; ++i) {
    if (courts[i] == court) return static_cast<std::int16_t>(i);
  }
  return 0;
}

bool CTournoi::IsToday() const {
  const auto blank = date.find(' ');
  if (blank == std::string::npos) return false;
  // For "Samedi 12/07/2010" only "12/07/2010" is compared, and it must match exactly.
  return date.compare(blank + 1, std::string::npos, FormatDDMMYYYY(Clock().Now())) == 0;
}

std::uint32_t CTournoi::GetVersionNumber() const {
  std::int64_t v[5] = {0, 0, 0, 0, 0};
  ScanInts(version, '.', v, 5);
  // ScanInts caps each field near 2^40, so the sum stays within int64. For example, "0.9.9.9.3"
  // folds to 9000 + 900 + 90 + 3 = 9993.
  const std::int64_t folded = v[0] * 10000 + v[1] * 1000 + v[2] * 100 + v[3] * 10 + v[4];
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(folded));
}

bool ReadPlanningHeader(const std::string& path, CTournoi& tournoi) {
  // Reading into a fresh object means nothing of the previous header survives, whether the file
  // fails to open or ReadXml stops early.
  CTournoi fresh;
  CXmlReader reader(path);
  const bool ok = reader.IsOpen();
  if (ok) fresh.ReadXml(reader);
  tournoi = std::move(fresh);
  return ok;
}

// Codes must match exactly, case included.
int FederationIcon(const std::string& type) {
  if (type == "FFT" || type == "FFTeq" || type == "FFTT" || type == "FFBA" || type == "FFSqu")
    return 236;
  if (type == "Swiss") return 232;
  if (type == "FRBTT" || type == "ERT") return 235;
  if (type == "FIT") return 279;
  return 0;
}

bool FederationGroupsPhones(const std::string& type) {
  return type == "FFT" || type == "FFTeq" || type == "FFTT" || type == "FFBA" ||
         type == "FFSqu" || type == "FIT";
}

}  // namespace tressil
