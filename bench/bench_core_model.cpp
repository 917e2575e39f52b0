// The planning model at its largest: reading a big day, and laying out a crowded court.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

constexpr int kMatches = 2000;
constexpr int kPlayers = 4000;
constexpr int kCourts = 16;

std::string Leaf(int indent, const char* name, const std::string& value) {
  return "\r\n" + std::string(static_cast<std::size_t>(indent) * 2, ' ') + "<" + name + ">" +
         value + "</" + name + ">";
}

// An exchange file as Plandor writes it, every element present (Windows-1252).
std::string BigDay() {
  std::string f = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  f += "\r\n<planning src=\"Plandor\" date=\"Samedi 12/07/2010\" iJour=\"8\" "
       "version=\"0.9.9.9.5\">";
  f += "\r\n  <tournoi id=\"2010\" type=\"FFT\">";
  f += Leaf(2, "nom", "Open d'\xE9t\xE9") + Leaf(2, "clubNom", "TC Saint-\xC9loi") +
       Leaf(2, "dateDebut", "05/07/2010") + Leaf(2, "dateFin", "18/07/2010");
  f += "\r\n  </tournoi>\r\n  <epreuves nb=\"4\">";
  for (const char* e : {"SM", "SD", "DM", "DX"}) f += Leaf(2, "epreuve", e);
  f += "\r\n  </epreuves>\r\n  <courts nb=\"" + std::to_string(kCourts) + "\">";
  for (int c = 1; c <= kCourts; ++c) f += Leaf(2, "court", "Court " + std::to_string(c));
  f += "\r\n  </courts>";
  f += "\r\n  <matches nb=\"" + std::to_string(kMatches) +
       "\" duree=\"90\" debut=\"540\" fin=\"1260\">";
  for (int i = 0; i < kMatches; ++i) {
    char heure[8];
    std::snprintf(heure, sizeof heure, "%02d:%02d", 9 + (i * 7) % 12, (i * 13) % 4 * 15);
    f += "\r\n    <match iEpreuve=\"" + std::to_string(i % 4) + "\" iTableau=\"" +
         std::to_string(i % 9) + "\">";
    f += Leaf(3, "labelEprDesc", "Simple Messieurs 4e s\xE9rie") + Leaf(3, "labelEpr", "SM4") +
         Leaf(3, "idEpr", std::to_string(100 + i % 4)) + Leaf(3, "labelTab", "Tableau final") +
         Leaf(3, "idTab", std::to_string(200 + i % 9));
    for (int p = 0; p < 2; ++p) {
      f += std::string("\r\n      <iJoueur etat=\"") + (p ? "qualifie" : "entrant") + "\">";
      f += Leaf(4, "id", std::to_string((2 * i + p) % kPlayers));
      f += "\r\n      </iJoueur>";
    }
    f += "\r\n      <boite id=\"" + std::to_string(i) + "\">";
    f += Leaf(4, "date", "12/07/2010") + Leaf(4, "heure", i % 50 ? heure : "") +
         Leaf(4, "court", "Court " + std::to_string(1 + i % kCourts)) +
         Leaf(4, "formatMatch", "A") + Leaf(4, "vainqueur", "-1") + Leaf(4, "score", "") +
         Leaf(4, "bPrevenu1", "1") + Leaf(4, "bPrevenu2", "0") +
         Leaf(4, "note", "Pr\xE9venir le club");
    f += "\r\n      </boite>\r\n      <prochain>";
    f += Leaf(4, "iBoite", std::to_string(i / 2)) + Leaf(4, "idTableau", "1") +
         Leaf(4, "date", "13/07/2010") + Leaf(4, "heure", "10:00");
    f += "\r\n      </prochain>\r\n    </match>";
  }
  f += "\r\n  </matches>\r\n  <joueurs nb=\"" + std::to_string(kPlayers) + "\">";
  for (int i = 0; i < kPlayers; ++i) {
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

const std::string& BigDayPath() {
  static const std::string path = [] {
    auto p = std::filesystem::temp_directory_path() / "tressil-bench-bigday.pgx";
    std::ofstream(p, std::ios::binary) << BigDay();
    return p.string();
  }();
  return path;
}

// The import's reading: the file, header, matches, players.
void BM_ReadBigDay(benchmark::State& state) {
  const std::string& path = BigDayPath();
  for (auto _ : state) {
    CXmlReader reader(path);
    CTournoi tournoi;
    CMatches matches;
    CJoueurs joueurs;
    tournoi.ReadXml(reader);
    matches.ReadXml(reader);
    joueurs.ReadXml(reader);
    if (matches.size() != kMatches || joueurs.size() != kPlayers ||
        tournoi.courts.size() != kCourts) {
      state.SkipWithError("the big day did not read whole");
      break;
    }
    benchmark::DoNotOptimize(matches[kMatches - 1].boite.note);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_ReadBigDay)->Unit(benchmark::kMillisecond);

// 2,000 matches planned on one court at one hour: each ends in a column of its own.
void BM_ResolveOverlapsCrowdedCourt(benchmark::State& state) {
  CMatches matches;
  for (int i = 0; i < kMatches; ++i) {
    auto m = matches.CreateMatch();
    m->boite.heure = "10:00";
    matches.Append(std::move(m));
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& m : matches) m->iColonne = 0;
    state.ResumeTiming();
    const bool moved = matches.ResolveOverlaps();
    if (!moved || matches.GetColumnCount() != kMatches) {
      state.SkipWithError("the crowded court was not laid out");
      break;
    }
  }
}
BENCHMARK(BM_ResolveOverlapsCrowdedCourt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
