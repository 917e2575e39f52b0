#pragma once
// The header of one planning day: where it came from, which day it is, the tournament, its
// events and the club's courts.
#include <cstdint>
#include <string>
#include <vector>

namespace tressil {

class CArchive;
class CXmlReader;
class CXmlWriter;

// Oldest Plandor version whose exchange files we can read (0.9.9.9.3 folded).
constexpr std::uint32_t kMinPlandorVersion = 9993;

class CTournoi {
 public:
  std::string src;      // program that wrote the file; "Plandor" for an importable one
  std::string date;     // "Samedi 12/07/2010"
  std::int16_t iJour = 0;
  std::string version;  // five dot-separated numbers
  std::int32_t id = 0;
  std::string type;     // federation code
  std::string nom;
  std::string clubNom;
  std::string dateDebut;  // DD/MM/YYYY
  std::string dateFin;    // DD/MM/YYYY
  std::vector<std::string> epreuves;
  std::vector<std::string> courts;  // a court's position is its grid column

  // Import form. The reader must stand before the `planning` element; absent items leave
  // the members as they are. A version older than kMinPlandorVersion empties `src` and
  // stops.
  void ReadXml(CXmlReader& reader);
  // Export form: opens `planning` (src "Tressil"), writes `tournoi`, leaves `planning` open.
  void WriteXml(CXmlWriter& writer) const;
  // Document-file form (defined with the archive).
  void Serialize(CArchive& ar);
  void Clear();

  // "Planning du <date>", or "Planning " when there is no date.
  std::string GetTitle() const;
  // `date` with "/" turned into "_" and "." into "-": the archive file's name.
  std::string GetFileDate() const;
  // nom - clubNom
  std::string GetLabel() const;
  // Year of dateDebut (today when empty), plus 1 from October on.
  int GetSeasonYear() const;
  // Column of the court: its position in `courts`; 0 for an empty or unknown name.
  std::int16_t GetCourtIndex(const std::string& court) const;
  // True when the part of `date` after its first blank is today's DD/MM/YYYY.
  bool IsToday() const;
  // a.b.c.d.e folded as a*10000 + b*1000 + c*100 + d*10 + e (missing parts 0), modulo 2^32.
  std::uint32_t GetVersionNumber() const;
};

// Reads only the header of an exchange file into `tournoi` (which is replaced whole; an
// unreadable file gives an empty header). True when the file was read.
bool ReadPlanningHeader(const std::string& path, CTournoi& tournoi);

// Icon resource shown with the federation code in the status bar; 0 for an unknown code.
int FederationIcon(const std::string& type);
// The federation writes telephone numbers as five pairs of digits.
bool FederationGroupsPhones(const std::string& type);

}  // namespace tressil
