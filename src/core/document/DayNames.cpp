// The day's names on disk: archive folders from the club and tournament names (Windows-1252
// case and accents), the day's file, and texts made fit for a file name or a message line.
#include "document/DayNames.h"

#include <string>

#include "document/DocumentText.h"
#include "model/Cp1252.h"
#include "text/Strings.h"

namespace tressil {
namespace {

// Windows-1252 case mapping: ASCII, the Latin-1 letters, and Š Œ Ž Ÿ.
unsigned char Lower1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

unsigned char Upper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

char Unaccent(unsigned char c) {
  switch (c) {
    case 0xE0: case 0xE2: case 0xE4: return 'a';
    case 0xE7: return 'c';
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return 'e';
    case 0xEE: case 0xEF: return 'i';
    case 0xF1: return 'n';
    case 0xF4: case 0xF6: return 'o';
    case 0xF9: case 0xFB: case 0xFC: return 'u';
    case 0xFF: return 'y';
    default: break;
  }
  if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<char>(c);
  return ' ';
}

std::string UpperAscii(std::string s) {
  for (char& c : s) c = static_cast<char>(Upper1252(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// A file name made of a text of the file: control characters (a NUL would cut the path
// short) become '_'.
std::string SafeFileName(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20) c = '_';
  }
  return name;
}

// A line of the messages list followed by the system's reason, when there is one.
std::string LineWithReason(const std::string& message, const std::string& reason) {
  return reason.empty() ? message : message + " : " + reason;
}

std::string BoxWithReason(const std::string& message, const std::string& path,
                          const std::string& reason) {
  std::string text = message + "\n" + path;
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

std::string NormalizeName(const std::string& text) {
  const std::string bytes = Utf8ToCp1252(text);
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) out += Unaccent(Lower1252(c));
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(' ');
  return out.substr(first, last - first + 1);
}

std::string CapitalizeWords(const std::string& text) {
  std::string bytes = Utf8ToCp1252(text);
  bool start = true;
  for (char& c : bytes) {
    auto u = static_cast<unsigned char>(c);
    u = start ? Upper1252(Lower1252(u)) : Lower1252(u);
    c = static_cast<char>(u);
    start = c == ' ';
  }
  return Cp1252ToUtf8(bytes);
}

std::string GetArchiveFolderName(const std::string& clubNom, const std::string& nom) {
  // A name that normalises to nothing gets the unknown name too: a folder named " - x"
  // would be hard to tell from its neighbours.
  std::string club = NormalizeName(clubNom);
  if (club.empty()) club = NormalizeName(LoadString(IDS_UNKNOWN_CLUB));
  std::string tournament = NormalizeName(nom);
  if (tournament.empty()) tournament = NormalizeName(LoadString(IDS_UNKNOWN_TOURNAMENT));
  return UpperAscii(club) + " - " + CapitalizeWords(tournament);
}

std::string GetArchivePath(const std::string& planningFolder, const CTournoi& tournoi) {
  return planningFolder + "/" + GetArchiveFolderName(tournoi.clubNom, tournoi.nom) + "/" +
         SafeFileName(tournoi.GetFileDate()) + ".tsl";
}

}  // namespace tressil
