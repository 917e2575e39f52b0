// A desk action on a 2,000-match day, from the command to the repainted view: the arrival
// of a player ticked and unticked, a match launched and its launch cancelled. Each one
// marks the day modified (its match's names refreshed) and updates the waiting list
// before the visible part of the planning is painted again. Target: under 16 ms, also while
// the board is published to a web server that is down or does not answer. And an arrival
// posted from another thread, as the board server's will post them, until the view is
// repainted: also under 16 ms.
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/Commands.h"
#include "app/DeskPump.h"
#include "comm/BoardCommand.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "NoPorts.h"
#include "document/TressilDoc.h"
#include "publish/ServerPublisher.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/TressilView.h"

using namespace tressil;

namespace {

constexpr int kMatches = 2000;
constexpr int kCourts = 20;
constexpr int kPerColumn = 10;  // 08:00 to 21:30, 90 minutes apart: no overlap

std::unique_ptr<CTressilDoc> BigDay(NoPorts& ports) {
  auto doc = std::make_unique<CTressilDoc>(DocumentPaths{"/nonexistent", "/nonexistent"}, ports,
                                           ports);
  doc->tournoi.type = "FFT";
  doc->tournoi.date = "Samedi 12/07/2010";
  for (int c = 1; c <= kCourts; ++c) doc->tournoi.courts.push_back("Court " + std::to_string(c));
  doc->matches.duree = 90;
  doc->matches.debut = 480;
  doc->matches.fin = 1530;
  for (int id = 0; id < 2 * kMatches; ++id) {
    auto j = std::make_unique<CJoueur>();
    j->id = static_cast<std::int16_t>(id);
    j->nom = "JOUEUR " + std::to_string(id);
    j->prenom = "Prénom";
    doc->joueurs.Append(std::move(j));
  }
  for (int i = 0; i < kMatches; ++i) {
    auto m = doc->matches.CreateMatch();
    const int start = 480 + (i % kPerColumn) * 90;
    char heure[8];
    std::snprintf(heure, sizeof heure, "%02d:%02d", start / 60, start % 60);
    m->boite.heure = heure;
    m->boite.court = doc->tournoi.courts[std::size_t((i / kPerColumn) % kCourts)];
    m->iColonne = static_cast<std::int16_t>(i / kPerColumn);
    m->iJoueur1 = static_cast<std::int16_t>(2 * i);
    m->iJoueur2 = static_cast<std::int16_t>(2 * i + 1);
    m->labelEpr = i % 2 ? "SM" : "DX 35";
    m->boite.bPrevenu1 = m->boite.bPrevenu2 = 1;
    switch (i % 4) {
      case 0:  // waiting
        m->heureArrivee1 = "08:30";
        m->heureArrivee2 = "08:40";
        break;
      case 1:  // in progress
        m->heureLancement = "09:00";
        m->courtLancement = m->boite.court;
        break;
      case 2:  // closed
        m->boite.score = "6/4 6/4";
        m->boite.vainqueur = m->iJoueur1;
        break;
      default:
        break;
    }
    doc->matches.InsertByTime(std::move(m));
  }
  for (const auto& m : doc->matches) doc->matches.attente.Update(m.get());
  doc->SetModifiedFlag(false);
  return doc;
}

struct Desk {
  NoPorts ports;
  std::unique_ptr<CTressilDoc> doc = BigDay(ports);
  CTressilView view;
  Desk() {
    view.SetDocument(*doc);
    view.OnInitialUpdate();
    view.resize(1280, 800);
    view.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
};

// Player 1 of a planned match in the first column (12:30 box: y 20 + 270 .. 380).
void BM_ArrivalToggledAndRepainted(benchmark::State& state) {
  Desk desk;
  const QPoint player1(100, 20 + 270 + 10);
  desk.view.SelectAt(player1);
  if (desk.view.SelectedPlayer() < 0) {
    state.SkipWithError("no player under the point");
    return;
  }
  for (auto _ : state) {
    desk.view.RunCommand(ID_PLAYER_ARRIVED);
    desk.view.viewport()->repaint();
  }
  state.counters["matches"] = double(desk.doc->matches.size());
}
BENCHMARK(BM_ArrivalToggledAndRepainted)->Unit(benchmark::kMillisecond);

// A waiting match launched on its planned court, then the launch cancelled (one of the
// two per iteration): it leaves and re-enters the waiting list of 500 matches.
void BM_LaunchOrCancelAndRepainted(benchmark::State& state) {
  Desk desk;
  const QPoint waiting(100, 20 + 10);  // 08:00 box of column 0: waiting
  desk.view.SelectAt(waiting);
  if (!desk.view.IsCommandEnabled(ID_LAUNCH_PLANNED)) {
    state.SkipWithError("the match cannot be launched");
    return;
  }
  for (auto _ : state) {
    desk.view.RunCommand(ID_LAUNCH_PLANNED);
    desk.view.viewport()->repaint();
  }
}
BENCHMARK(BM_LaunchOrCancelAndRepainted)->Unit(benchmark::kMillisecond);

// The launch (or its cancelling) while the desk publishes the board to a web server that is
// down (range 0: a port nobody listens on) or hung (range 1: connections accepted, never
// answered). The desk builds the snapshot; the sending is the publisher's thread's.
void BM_LaunchWhilePublishingToAServerDownOrHung(benchmark::State& state) {
  QTemporaryDir dir;  // the key's file goes to the current folder when there is no app
  const QString before = QDir::currentPath();
  QDir::setCurrent(dir.path());
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), n);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  if (state.range(0) == 1) listen(fd, 64);  // else bound, not listening: refused
  SetSettingInt("tableau", "publier", 1);
  SetSetting("tableau", "serveur", "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
  WriteKeyFile(CBoardCommand::KeyFile().toStdString(), "cle-du-banc");
  {
    Desk desk;
    CBoardCommand board(*desk.doc, desk.ports);
    board.ApplySettings();
    const QPoint waiting(100, 20 + 10);
    desk.view.SelectAt(waiting);
    if (!board.IsPublishing() || !desk.view.IsCommandEnabled(ID_LAUNCH_PLANNED)) {
      state.SkipWithError("not publishing, or the match cannot be launched");
    } else {
      for (auto _ : state) {
        desk.view.RunCommand(ID_LAUNCH_PLANNED);
        desk.view.viewport()->repaint();
      }
    }
  }
  close(fd);
  SetSettingInt("tableau", "publier", 0);
  QDir::setCurrent(before);
}
BENCHMARK(BM_LaunchWhilePublishingToAServerDownOrHung)->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Undo (or redo, every other iteration) of an arrival, from the command to the repainted
// view, as Ctrl+Z runs it. Target: under 16 ms.
void BM_UndoOrRedoAndRepainted(benchmark::State& state) {
  Desk desk;
  const QPoint player1(100, 20 + 270 + 10);
  desk.view.SelectAt(player1);
  desk.view.RunCommand(ID_PLAYER_ARRIVED);
  if (!desk.doc->History().CanUndo()) {
    state.SkipWithError("the arrival is no step");
    return;
  }
  for (auto _ : state) {
    if (desk.doc->History().CanUndo())
      desk.doc->Undo();
    else
      desk.doc->Redo();
    desk.view.OnDayRestored();
    desk.view.viewport()->repaint();
  }
}
BENCHMARK(BM_UndoOrRedoAndRepainted)->Unit(benchmark::kMillisecond);

// An arrival ticked in or out, posted from another thread: the desk's pump applies it on
// the GUI thread (one step of the history) and the view is repainted.
void BM_PostedArrivalReachesTheRepaintedView(benchmark::State& state) {
  Desk desk;
  CDeskPump pump(*desk.doc);
  bool repainted = false;
  QObject::connect(&pump, &CDeskPump::applied, &desk.view, [&] {
    desk.view.OnDayRestored();
    desk.view.viewport()->repaint();
    repainted = true;
  });
  const CMatch* m = desk.view.MatchAt(QPoint(100, 20 + 270 + 10));
  if (!m) {
    state.SkipWithError("no match under the point");
    return;
  }
  DeskAction arrival;
  arrival.kind = DeskActionKind::Arrival;
  arrival.match = desk.doc->matches.KeyOf(*m);
  arrival.slot = 1;
  std::atomic<int> refused{0};
  for (auto _ : state) {
    repainted = false;
    std::thread poster([&] {
      pump.Queue().Post(arrival, [&](const DeskOutcome& o) {
        if (!o.Done()) ++refused;
      });
    });
    while (!repainted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    poster.join();
  }
  if (refused > 0) state.SkipWithError("the arrival was refused");
  state.counters["steps"] = double(desk.doc->History().StepCount());
}
BENCHMARK(BM_PostedArrivalReachesTheRepaintedView)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Settings().ClearSettings();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
