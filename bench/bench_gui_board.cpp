// The court board on a 2,000-match day. Targets: the snapshot built in 5 ms; 500 clients
// holding /events on loopback (compressed, as browsers ask) all receive a change within 1 s; 200 requests a second of
// /board.json for 10 s without an error; and, while that load runs, a desk action (board
// published included) reaches the repainted view within 16 ms. With players' check-ins on,
// 200 a minute from 50 addresses, each desk action also reaches the repainted view within
// 16 ms.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../tests/board/HttpClient.h"
#include "app/Commands.h"
#include "app/DeskPump.h"
#include "comm/BoardCommand.h"
#include "document/DeskAction.h"
#include "document/PlayerDesk.h"
#include "board/Board.h"
#include "board/BoardServer.h"
#include "document/Settings.h"
#include "NoPorts.h"
#include "document/TressilDoc.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace std::chrono_literals;

namespace {

constexpr int kMatches = 2000;
constexpr int kCourts = 20;
constexpr int kPerColumn = 10;

// 2,000 matches on 20 courts, 4,000 players with clubs: a quarter waiting, a quarter in
// progress, a quarter with results, a quarter planned.
std::unique_ptr<CTressilDoc> BigDay(NoPorts& ports) {
  auto doc = std::make_unique<CTressilDoc>(DocumentPaths{"/nonexistent", "/nonexistent"}, ports,
                                           ports);
  doc->tournoi.nom = "Open d'été";
  doc->tournoi.clubNom = "TC Saint-Éloi";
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
    j->club = "Tennis Club de la Ville " + std::to_string(id % 40);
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
    m->labelEpr = "SM";
    m->labelEprDesc = "Simple Messieurs";
    m->labelTab = "Tableau final";
    switch (i % 4) {
      case 0:
        m->heureArrivee1 = "08:30";
        m->heureArrivee2 = "08:40";
        break;
      case 1:
        m->heureLancement = "09:00";
        m->courtLancement = m->boite.court;
        break;
      case 2:
        m->heureLancement = "08:00";
        m->heureFin = "09:30";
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

// Requests of /board.json at a steady rate from a few threads, counting what failed.
class JsonLoad {
 public:
  JsonLoad(int port, int perSecond, int threads = 4) {
    for (int t = 0; t < threads; ++t) {
      threads_.emplace_back([this, port, perSecond, threads, t] {
        const auto step = std::chrono::microseconds(1000000LL * threads / perSecond);
        auto next = std::chrono::steady_clock::now() + step * t / threads;
        while (!stop_) {
          std::this_thread::sleep_until(next);
          next += step;
          const auto begin = std::chrono::steady_clock::now();
          // As a phone's browser asks.
          const HttpResponse r = Fetch(port, "GET", "/board.json", "Accept-Encoding: gzip\r\n");
          const auto took = std::chrono::steady_clock::now() - begin;
          ++requests_;
          if (r.status != 200 || r.body.empty()) ++errors_;
          const long long us =
              std::chrono::duration_cast<std::chrono::microseconds>(took).count();
          long long seen = slowest_.load();
          while (us > seen && !slowest_.compare_exchange_weak(seen, us)) {
          }
        }
      });
    }
  }
  ~JsonLoad() { Stop(); }
  void Stop() {
    stop_ = true;
    for (auto& t : threads_)
      if (t.joinable()) t.join();
  }
  long long Requests() const { return requests_; }
  long long Errors() const { return errors_; }
  double SlowestMs() const { return double(slowest_) / 1000.0; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<long long> requests_{0}, errors_{0}, slowest_{0};
  std::vector<std::thread> threads_;
};

void BM_BoardSnapshot(benchmark::State& state) {
  NoPorts ports;
  auto doc = BigDay(ports);
  std::uint64_t version = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto s = BuildBoardSnapshot(*doc, ++version, LocalTime{});
    bytes = s->json.size();
    benchmark::DoNotOptimize(s);
  }
  state.counters["json_kB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_BoardSnapshot)->Unit(benchmark::kMillisecond);

// Time from Publish until the last of 500 event streams holds the new board.
void BM_ChangeReachesFiveHundredStreams(benchmark::State& state) {
  NoPorts ports;
  auto doc = BigDay(ports);
  CBoardPublisher publisher;
  CBoardServer server;
  server.Publish(publisher.Publish(*doc));
  if (!server.Start(0, "127.0.0.1").empty()) {
    state.SkipWithError("server did not start");
    return;
  }
  constexpr int kClients = 500;
  std::vector<HttpConnection> streams;
  streams.reserve(kClients);
  for (int i = 0; i < kClients; ++i) {
    // 32 connections per address at most: 16 loopback addresses.
    const std::string from = "127.0.3." + std::to_string(1 + i / 32);
    streams.emplace_back(server.Port(), from.c_str());
    // As a phone's browser asks: compressed.
    streams.back().Send("GET /events HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n");
  }
  // An event ends its compressed piece with a full flush (00 00 ff ff), then the chunk ends.
  const std::string kEventEnd("\x00\x00\xff\xff\r\n", 6);
  for (auto& s : streams) {
    if (!s.ReadUntil(kEventEnd, 10s)) {
      state.SkipWithError("a stream did not get the first board");
      return;
    }
    s.Buffer().clear();
  }
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    server.Publish(publisher.Publish(*doc));
    // Read as 500 phones would, each as its bytes come.
    std::vector<pollfd> waiting;
    for (auto& s : streams) waiting.push_back({s.Fd(), POLLIN, 0});
    std::vector<char> got(streams.size(), 0);
    int done = 0;
    const auto deadline = start + 5s;
    while (done < kClients && std::chrono::steady_clock::now() < deadline) {
      if (poll(waiting.data(), waiting.size(), 100) <= 0) continue;
      for (std::size_t k = 0; k < streams.size(); ++k) {
        if (got[k] || !(waiting[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        streams[k].ReadAvailable();
        const std::string& b = streams[k].Buffer();
        if (b.size() >= kEventEnd.size() &&
            b.compare(b.size() - kEventEnd.size(), kEventEnd.size(), kEventEnd) == 0) {
          got[k] = 1;
          waiting[k].events = 0;
          ++done;
        }
      }
    }
    for (auto& s : streams) s.Buffer().clear();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, seconds);
    state.SetIterationTime(seconds);
    if (done != kClients) {
      state.SkipWithError(("a stream missed the change: " + std::to_string(done)).c_str());
      break;
    }
  }
  state.counters["clients"] = kClients;
  state.counters["slowest_ms"] = slowest * 1000;
  server.Stop();
}
BENCHMARK(BM_ChangeReachesFiveHundredStreams)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// 200 requests a second for 10 s.
void BM_BoardJsonTwoHundredPerSecond(benchmark::State& state) {
  NoPorts ports;
  auto doc = BigDay(ports);
  CBoardPublisher publisher;
  CBoardServer server;
  server.Publish(publisher.Publish(*doc));
  if (!server.Start(0, "127.0.0.1").empty()) {
    state.SkipWithError("server did not start");
    return;
  }
  for (auto _ : state) {
    JsonLoad load(server.Port(), 200);
    std::this_thread::sleep_for(10s);
    load.Stop();
    state.counters["requests"] = double(load.Requests());
    state.counters["errors"] = double(load.Errors());
    state.counters["slowest_ms"] = load.SlowestMs();
  }
  server.Stop();
}
BENCHMARK(BM_BoardJsonTwoHundredPerSecond)->Iterations(1)->Unit(benchmark::kSecond);

// The desk's launch (or its cancel) with the board published at the change, repainted,
// while /board.json is asked 200 times a second and 100 event streams follow the board.
// Only the action and its repaint are timed.
void BM_DeskActionUnderBoardLoad(benchmark::State& state) {
  NoPorts ports;
  auto doc = BigDay(ports);
  CBoardPublisher publisher;
  CBoardServer server;
  doc->AddChangeListener([&](const CTressilDoc& d) { server.Publish(publisher.Publish(d)); });
  server.Publish(publisher.Publish(*doc));
  if (!server.Start(0, "127.0.0.1").empty()) {
    state.SkipWithError("server did not start");
    return;
  }
  // The phones are not the desk: their requests come from another process, which gives
  // way to the desk as a phone's own processor would not take from it at all.
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  const pid_t child = fork();
  if (child == 0) {
    if (nice(19) == -1) {
    }
    std::vector<HttpConnection> streams;
    streams.reserve(100);
    for (int i = 0; i < 100; ++i) {
      const std::string from = "127.0.4." + std::to_string(1 + i / 32);
      streams.emplace_back(server.Port(), from.c_str());
      streams.back().Send("GET /events HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n");
    }
    std::atomic<bool> stop{false};
    std::thread readers([&] {
      while (!stop)
        for (auto& s : streams) {
          s.ReadAvailable();
          s.Buffer().clear();
          if (stop) break;
        }
    });
    JsonLoad load(server.Port(), 200);
    char c;
    while (read(toChild[0], &c, 1) < 0 && errno == EINTR) {
    }
    load.Stop();
    stop = true;
    readers.join();
    const long long counts[2] = {load.Requests(), load.Errors()};
    if (write(fromChild[1], counts, sizeof counts) != sizeof counts) _exit(1);
    _exit(0);
  }
  std::this_thread::sleep_for(1s);  // the load under way

  CTressilView view;
  view.SetDocument(*doc);
  view.OnInitialUpdate();
  view.resize(1280, 800);
  view.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  view.SelectAt(QPoint(100, 20 + 10));  // the 08:00 box of column 0: waiting
  if (!view.IsCommandEnabled(ID_LAUNCH_PLANNED)) {
    state.SkipWithError("the match cannot be launched");
  } else {
    // At a desk's pace (four actions a second, which is already fast), so that each change
    // also goes out to the streams and the next requests between two actions.
    double slowest = 0;
    for (auto _ : state) {
      std::this_thread::sleep_for(250ms);
      const auto start = std::chrono::steady_clock::now();
      view.RunCommand(ID_LAUNCH_PLANNED);
      view.viewport()->repaint();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      slowest = std::max(slowest, seconds);
      state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
  }
  if (write(toChild[1], "x", 1) != 1) kill(child, SIGKILL);
  long long counts[2] = {0, -1};
  if (read(fromChild[0], counts, sizeof counts) != sizeof counts) counts[1] = -1;
  waitpid(child, nullptr, 0);
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
  state.counters["json_requests"] = double(counts[0]);
  state.counters["json_errors"] = double(counts[1]);
  server.Stop();
}
BENCHMARK(BM_DeskActionUnderBoardLoad)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// The desk's board with players' check-ins on: 200 `POST /arrivee` a minute, each from one
// of 50 loopback addresses in turn (four a minute each, under the limit per address), every
// one a player of a planned match with the day's code. Meanwhile an action posted from
// another thread, as the board's writes are, launches a waiting match or cancels its
// launch, twice a second; timed from the post until the view is repainted, so that the
// check-ins taken by the desk's thread in between count.
void BM_DeskActionUnderCheckIns(benchmark::State& state) {
  QTemporaryDir dir;
  NoPorts ports;
  auto doc = BigDay(ports);
  doc->SetPathName(dir.filePath(QStringLiteral("12-07-2010.tsl")).toStdString());
  SetSettingInt("tableau", "actif", 1);
  SetSettingInt("tableau", "port", 20000 + static_cast<int>(getpid() % 9000));
  SetSettingInt("tableau", "arrivees", 1);
  CTressilView view;
  view.SetDocument(*doc);
  view.OnInitialUpdate();
  view.resize(1280, 800);
  view.show();
  CBoardCommand board(*doc, ports);
  board.ApplySettings();
  CDeskPump pump(*doc);
  bool repainted = false;
  QObject::connect(&pump, &CDeskPump::applied, &view, [&] {
    view.OnDayRestored();
    view.viewport()->repaint();
    repainted = true;
  });
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const CMatch* waiting = view.MatchAt(QPoint(100, 20 + 10));  // 08:00, column 0: waiting
  if (!board.IsServing() || !waiting) {
    state.SkipWithError("the board does not serve, or no match to launch");
    SetSettingInt("tableau", "actif", 0);
    SetSettingInt("tableau", "arrivees", 0);
    return;
  }
  const int port = board.Port();
  const std::string code = board.PlayerDesk().Code();
  const MatchKey launched = doc->matches.KeyOf(*waiting);

  std::atomic<bool> stop{false};
  std::atomic<int> accepted{0}, refused{0}, otherStatus{0};
  std::thread phones([&] {
    constexpr auto kEvery = std::chrono::milliseconds(60000 / 200);
    auto next = std::chrono::steady_clock::now();
    for (int n = 0; !stop; ++n) {
      std::this_thread::sleep_until(next);
      next += kEvery;
      // Matches i % 4 == 3 are planned: players 2i and 2i + 1.
      const int match = 3 + 4 * (n / 2 % (kMatches / 4));
      const std::string body = "{\"joueur\":" + std::to_string(2 * match + n % 2) +
                               ",\"code\":\"" + code + "\"}";
      const std::string from = "127.0.5." + std::to_string(1 + n % 50);
      const HttpResponse r =
          Fetch(port, "POST", "/arrivee",
                "Origin: http://127.0.0.1\r\nContent-Type: application/json\r\n"
                "Content-Length: " + std::to_string(body.size()) + "\r\n",
                from.c_str(), body);
      if (r.status == 202) {
        ++accepted;
      } else {
        ++refused;
        otherStatus = r.status;
      }
    }
  });

  DeskAction action;
  action.match = launched;
  std::atomic<int> actionsRefused{0};
  double slowest = 0;
  for (auto _ : state) {
    // Half a second of the desk's life: check-ins taken, the board published.
    QElapsedTimer pace;
    pace.start();
    while (pace.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const CMatch* m = doc->matches.FindByKey(launched);
    action.kind = m && m->IsInProgress() ? DeskActionKind::CancelLaunch : DeskActionKind::Launch;
    repainted = false;
    const auto start = std::chrono::steady_clock::now();
    std::thread poster([&] {
      pump.Queue().Post(action, [&](const DeskOutcome& o) {
        if (!o.Done()) ++actionsRefused;
      });
    });
    while (!repainted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    poster.join();
    slowest = std::max(slowest, seconds);
    state.SetIterationTime(seconds);
  }
  // The last check-in under way still gets the desk's answer.
  stop = true;
  std::atomic<bool> phonesDone{false};
  std::thread ending([&] {
    phones.join();
    phonesDone = true;
  });
  while (!phonesDone) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ending.join();
  if (actionsRefused > 0) state.SkipWithError("a desk action was refused");
  if (accepted == 0) state.SkipWithError("no check-in was taken");
  state.counters["slowest_ms"] = slowest * 1000;
  state.counters["checkins_202"] = double(accepted);
  state.counters["checkins_other"] = double(refused);
  state.counters["other_status"] = double(otherStatus);
  state.counters["proposals"] = double(board.PlayerDesk().Proposals().Count());
  SetSettingInt("tableau", "actif", 0);
  SetSettingInt("tableau", "arrivees", 0);
}
BENCHMARK(BM_DeskActionUnderCheckIns)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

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
