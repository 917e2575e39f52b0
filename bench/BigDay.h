/*
 * Builds one large exchange-format planning day as a single string and writes it once to the
 * temporary folder for the benchmarks to read. Leaf makes each indented element on its own CRLF
 * line. BigDay appends, in order, the header, the tournament, the events, the courts, the matches
 * and the players, sized by the three constants. BigDayPath writes the file on its first call and
 * returns the same path on every later call.
 */
#pragma once
// The biggest day the benchmarks work on: 2,000 matches on 16 courts, 4,000 players, as an
// exchange file written once to the temporary folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

inline constexpr int kBigDayMatches = 2000;
inline constexpr int kBigDayPlayers = 4000;
inline constexpr int kBigDayCourts = 16;

// Each indent level is two spaces, so Leaf(2, "nom", "x") yields CRLF, four spaces, then
// <nom>x</nom>. The value goes in as given, with no escaping.
inline std::string Leaf(int indent, const char* name, const std::string& value) {
  return "\r\n" + std::string(static_cast<std::size_t>(indent) * 2, ' ') + "<" + name + ">" +
         value + "</" + name + ">";
}

// An exchange file as Plandor writes it, every element present (Windows-1252).
inline std::string BigDay() {
  std::string f = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  f += "\r\n<planning src=\"Plandor\" date=\"Samedi 12/07/2010\" iJour=\"8\" "
       "version=\"0.9.9.9.5\">";
  f += "\r\n  <tournoi id=\"2010\" type=\"FFT\">";
  f += Leaf(2, "nom", "Open d'\xE9t\xE9") + Leaf(2, "clubNom", "TC Saint-\xC9loi") +
       Leaf(2, "dateDebut", "05/07/2010") + Leaf(2, "dateFin", "18/07/2010");
  f += "\r\n  </tournoi>\r\n  <epreuves nb=\"4\">";
  for (const char* e : {"SM", "SD", "DM", "DX"}) f += Leaf(2, "epreuve", e);
  f += "\r\n  </epreuves>\r\n  <courts nb=\"" + std::to_string(kBigDayCourts) + "\">";
  for (int c = 1; c <= kBigDayCourts; ++c) f += Leaf(2, "court", "Court " + std::to_string(c));
  f += "\r\n  </courts>";
  f += "\r\n  <matches nb=\"" + std::to_string(kBigDayMatches) +
       "\" duree=\"90\" debut=\"540\" fin=\"1260\">";
  for (int i = 0; i < kBigDayMatches; ++i) {
    char heure[8];
    // Hours run from 9 to 20 and minutes are 0, 15, 30 or 45. For i = 1 that is 9 + 7 = 16 and 13
    // % 4 * 15 = 15, giving "16:15". The buffer holds the five characters plus the terminator.
    std::snprintf(heure, sizeof heure, "%02d:%02d", 9 + (i * 7) % 12, (i * 13) % 4 * 15);
    f += "\r\n    <match iEpreuve=\"" + std::to_string(i % 4) + "\" iTableau=\"" +
         std::to_string(i % 9) + "\">";
    f += Leaf(3, "labelEprDesc", "Simple Messieurs 4e s\xE9rie") + Leaf(3, "labelEpr", "SM4") +
         Leaf(3, "idEpr", std::to_string(100 + i % 4)) + Leaf(3, "labelTab", "Tableau final") +
         Leaf(3, "idTab", std::to_string(200 + i % 9));
    for (int p = 0; p < 2; ++p) {
      f += std::string("\r\n      <iJoueur etat=\"") + (p ? "qualifie" : "entrant") + "\">";
      // Match i gets players 2i and 2i+1, so the 2,000 matches use each of the 4,000 ids exactly
      // once. Match 1999, for example, gets 3998 and 3999.
      f += Leaf(4, "id", std::to_string((2 * i + p) % kBigDayPlayers));
      f += "\r\n      </iJoueur>";
    }
    f += "\r\n      <boite id=\"" + std::to_string(i) + "\">";
    // Matches whose index is a multiple of 50 (0, 50, …, 1950) get an empty time, 40 in all.
    // Courts cycle from 1 to 16.
    f += Leaf(4, "date", "12/07/2010") + Leaf(4, "heure", i % 50 ? heure : "") +
         Leaf(4, "court", "Court " + std::to_string(1 + i % kBigDayCourts)) +
         Leaf(4, "formatMatch", "A") + Leaf(4, "vainqueur", "-1") + Leaf(4, "score", "") +
         Leaf(4, "bPrevenu1", "1") + Leaf(4, "bPrevenu2", "0") +
         Leaf(4, "note", "Pr\xE9venir le club");
    f += "\r\n      </boite>\r\n      <prochain>";
    // Matches 2k and 2k+1 both point to next box k, so winners pair up into the following round.
    f += Leaf(4, "iBoite", std::to_string(i / 2)) + Leaf(4, "idTableau", "1") +
         Leaf(4, "date", "13/07/2010") + Leaf(4, "heure", "10:00");
    f += "\r\n      </prochain>\r\n    </match>";
  }
  f += "\r\n  </matches>\r\n  <joueurs nb=\"" + std::to_string(kBigDayPlayers) + "\">";
  for (int i = 0; i < kBigDayPlayers; ++i) {
    // Every third player, starting at id 0, is marked F and the rest H.
    f += "\r\n    <joueur id=\"" + std::to_string(i) + "\" sexe=\"" + (i % 3 ? "H" : "F") +
         "\" type=\"simple\">";
    f += Leaf(3, "licence", std::to_string(1000000 + i) + "A") +
         Leaf(3, "nom", "L\xE9vy-" + std::to_string(i)) + Leaf(3, "prenom", "Ana\xEFs") +
         Leaf(3, "adresse1", "12, rue de l'\xC9glise") + Leaf(3, "adresse2", "") +
         Leaf(3, "codePostal", "69003") + Leaf(3, "ville", "Lyon") +
         Leaf(3, "telephone1", "04.78.12.34.56") + Leaf(3, "telephone2", "06 12 34 56 78") +
         Leaf(3, "dateNais", "03/04/1988") + Leaf(3, "solde", i % 5 ? "" : "15.00") +
         Leaf(3, "clastSimple", "15/1") + Leaf(3, "clastDouble", "15/2") +
         Leaf(3, "club", "TC Lyon") + Leaf(3, "email", "joueur@example.fr") +
         Leaf(3, "inscription", "1") + Leaf(3, "commentaire", "") +
         Leaf(3, "soldeType", "") + Leaf(3, "nationalite", "FRA") +
         Leaf(3, "etranger", "0") + Leaf(3, "assimile", "0") +
         Leaf(3, "montantCheque", "") + Leaf(3, "montantEspece", "");
    f += "\r\n    </joueur>";
  }
  f += "\r\n  </joueurs>\r\n</planning>\r\n";
  return f;
}

inline const std::string& BigDayPath() {
  // The local static runs the lambda only once, and C++ makes that first initialisation
  // thread-safe. Binary mode keeps the CRLF bytes exactly as built.
  static const std::string path = [] {
    auto p = std::filesystem::temp_directory_path() / "tressil-bench-bigday.pgx";
    std::ofstream(p, std::ios::binary) << BigDay();
    return p.string();
  }();
  return path;
}
