// Painting the whole planning of a crowded day: 400 matches over 20 courts, every state.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/Drawing.h"
#include "view/TressilView.h"

using namespace tressil;

namespace {

constexpr int kCourts = 20;
constexpr int kMatches = 400;

struct Day {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
};

std::unique_ptr<Day> CrowdedDay() {
  auto day = std::make_unique<Day>();
  for (int c = 1; c <= kCourts; ++c) day->tournoi.courts.push_back("Court " + std::to_string(c));
  day->tournoi.type = "FFT";
  day->matches.duree = 90;
  day->matches.debut = 480;
  day->matches.fin = 1350 + 180;
  for (int i = 0; i < kMatches; ++i) {
    auto m = day->matches.CreateMatch();
    const int court = i % kCourts;
    // 20 a court from 08:00 to 22:15, every 45 minutes: boxes overlap by half. The
    // columns stay the courts' (no overlap resolution), so the grid is 20 columns wide.
    const int slot = i / kCourts;
    const int start = 480 + slot * 45;
    char heure[8];
    std::snprintf(heure, sizeof heure, "%02d:%02d", start / 60, start % 60);
    m->boite.heure = heure;
    m->boite.court = day->tournoi.courts[std::size_t(court)];
    m->iJoueur1 = std::int16_t(2 * i);
    m->iJoueur2 = std::int16_t(2 * i + 1);
    m->nomJoueur1 = "JOUEUR " + std::to_string(2 * i) + " Prénom";
    m->nomJoueur2 = "JOUEUR " + std::to_string(2 * i + 1) + " Prénom";
    m->labelEpr = i % 2 ? "SM" : "DX 35";
    m->boite.bPrevenu1 = i % 3 != 0;
    m->boite.bPrevenu2 = i % 5 != 0;
    m->bEntrant1 = i % 4 == 0;
    if (i % 7 == 0) m->boite.note = "note";
    switch (i % 6) {
      case 0:  // closed with a score
        m->heureLancement = "09:00";
        m->heureFin = "10:30";
        m->boite.vainqueur = m->iJoueur1;
        m->boite.score = "6/4 3/6 7/6";
        break;
      case 1:  // in progress
        m->heureArrivee1 = m->heureArrivee2 = "08:30";
        m->heureLancement = "09:00";
        m->courtLancement = m->boite.court;
        break;
      case 2:  // waiting
        m->heureArrivee1 = "08:40";
        m->heureArrivee2 = "08:45";
        break;
      case 3:  // one arrived
        m->heureArrivee1 = "08:40";
        break;
      case 4:  // postponed
        m->bReporte = 1;
        break;
      default:
        break;
    }
    day->matches.InsertByTime(std::move(m));
  }
  day->matches.AssignColumns(day->tournoi);
  for (const auto& m : day->matches) day->matches.attente.Update(m.get());
  return day;
}

// Every drawing of the day; with `cold`, each one as if it were the first (every text laid
// out and rendered again), as after a day is loaded.
void PaintWholeView(benchmark::State& state, bool cold) {
  auto day = CrowdedDay();
  CTressilView view;
  view.SetDocument(day->tournoi, day->matches, day->joueurs);
  // The whole grid with the hour labels on both sides.
  const QSize size(50 + kCourts * 180 + 55, 20 + day->matches.fin - day->matches.debut);
  QImage image(size, QImage::Format_RGB32);
  for (auto _ : state) {
    if (cold) ClearDrawingCaches();
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(view.font());
    view.OnDraw(p);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["columns"] = day->matches.GetColumnCount();
  state.counters["width"] = size.width();
  state.counters["height"] = size.height();
}
void BM_PaintWholeView(benchmark::State& state) { PaintWholeView(state, false); }
void BM_PaintWholeViewFirstTime(benchmark::State& state) { PaintWholeView(state, true); }
BENCHMARK(BM_PaintWholeView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWholeViewFirstTime)->Unit(benchmark::kMillisecond);

// The floor under the figure above: erasing an image of the same size.
void BM_EraseOnly(benchmark::State& state) {
  QImage image(QSize(50 + kCourts * 180 + 55, 20 + 1530 - 480), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_EraseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
