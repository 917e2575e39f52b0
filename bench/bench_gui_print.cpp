// The check-in sheet of a 2,000-match day (4,000 players) into a PDF, as `tressil-cli print`
// writes it. Target: under 2 s and under 150 MB peak memory (the "peak_rss_mb" counter is
// the process's peak resident size, getrusage).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "CheckInSheet.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

using namespace tressil;

namespace {

// Two players a match: 4,000 players, ids 0 to 3,999, which fit the int16_t ids.
constexpr int kMatches = 2000;

struct Day {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
};

std::unique_ptr<Day> BigDay() {
  auto day = std::make_unique<Day>();
  day->tournoi.date = "Samedi 12/07/2010";
  day->tournoi.nom = "Open d'été";
  day->tournoi.clubNom = "T.C. Saint-Éloi";
  for (int id = 0; id < 2 * kMatches; ++id) {
    auto j = std::make_unique<CJoueur>();
    j->id = static_cast<std::int16_t>(id);
    j->nom = "JOUEUR " + std::to_string(id);
    // Ids divisible by 3 (0, 3, 6…) have no licence number.
    j->licence = id % 3 ? "1234567A" : "";
    j->solde = static_cast<float>(id % 40);
    j->clastSimple = "15/4";
    j->club = "Tennis Club de la Ville numéro " + std::to_string(id % 50);
    day->joueurs.Append(std::move(j));
  }
  for (int i = 0; i < kMatches; ++i) {
    auto m = day->matches.CreateMatch();
    char heure[16];
    // Hours run 08 to 21, advancing every 40 matches; minutes cycle through 00, 15, 30, 45. Match
    // 85: 8 + 2 = 10 and 85 % 4 = 1, so "10:15".
    std::snprintf(heure, sizeof heure, "%02d:%02d", 8 + (i / 40) % 14, (i % 4) * 15);
    m->boite.heure = heure;
    m->labelEpr = i % 2 ? "SM" : "DX 35";
    m->iJoueur1 = static_cast<std::int16_t>(2 * i);
    m->iJoueur2 = static_cast<std::int16_t>(2 * i + 1);
    m->nomJoueur1 = "JOUEUR " + std::to_string(2 * i) + " Prénom";
    m->nomJoueur2 = "JOUEUR " + std::to_string(2 * i + 1) + " Prénom";
    m->bEntrant1 = i % 4 == 0;
    m->bReporte = i % 17 == 0;
    m->boite.score = i % 3 == 0 ? "6/4 6/3" : "";
    // Every third match is finished with player 1 winning; the rest carry -1 for no winner.
    m->boite.vainqueur = i % 3 == 0 ? m->iJoueur1 : -1;
    m->boite.bPrevenu = i % 2;
    m->prochain.date = "12/07/2010";
    m->prochain.heure = "18:00";
    if (i % 5 == 0) m->boite.note = "Balles neuves, prévoir de l'eau pour le court central";
    day->matches.Append(std::move(m));
  }
  return day;
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Kilobytes divided by 1024 gives megabytes.
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_SheetToPdf(benchmark::State& state) {
  // The day is built once outside the timed loop, so only the printing is measured; each run
  // rewrites the same file in the temporary folder.
  const auto day = BigDay();
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    // A fresh printer every iteration, so no run reuses another's output.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("sheet.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const SheetJob job = PrintCheckInSheet(printer, day->tournoi, day->matches, day->joueurs, {});
    if (!job.ok()) state.SkipWithError("the PDF was not written");
    // The count from the last iteration is the one reported.
    pages = job.pagesPrinted;
  }
  state.counters["pages"] = pages;
  state.counters["peak_rss_mb"] = PeakRssMb();
}
BENCHMARK(BM_SheetToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Set before the application is created, so the benchmark runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
