// The desk on the biggest day: the 10-second checks, one desk action, and its history.
#include <benchmark/benchmark.h>

#include <string>

#include "BigDay.h"
#include "document/Desk.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

class CountingPort : public IMessagePort, public IQuestionPort {
 public:
  void AddMessage(int, const std::string&) override { ++messages; }
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override { return false; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string&) override {}
  long messages = 0;
};

const LocalTime kNow{2010, 7, 12, 14, 0, 0, 1};

// The big day at 14:00: a third of the matches waiting, one in seven launched, every other
// player missing; the names refreshed as the desk has them.
struct DeskDay {
  CountingPort port;
  CSettingsStore settings;
  CFixedClock clock{kNow};
  CTressilDoc doc{DocumentPaths{"/nonexistent", "/tmp"}, port, port, settings};
  DeskDay() {
    SetClock(&clock);
    CXmlReader reader(BigDayPath());
    ReadExchangeDay(reader, doc.tournoi, doc.matches, doc.joueurs);
    for (std::size_t i = 0; i < doc.matches.size(); ++i) {
      CMatch& m = doc.matches[i];
      if (i % 3 == 0) m.heureArrivee1 = m.heureArrivee2 = i % 2 ? "09:10" : "09:05";
      if (i % 7 == 0) m.heureLancement = "09:30";
      doc.matches.attente.Update(&m);
    }
    doc.SetModifiedFlag(true);
  }
  ~DeskDay() { SetClock(nullptr); }
};

// Every tick after the first: the alerts were given, the rules still run over every match.
void BM_RunChecksBigDay(benchmark::State& state) {
  DeskDay day;
  if (day.doc.matches.size() != kBigDayMatches || !day.doc.tournoi.IsToday()) {
    state.SkipWithError("the big day is not today's");
    return;
  }
  RunChecks(day.doc, kNow, 1);
  if (day.port.messages == 0) state.SkipWithError("the first tick raised no alert");
  for (auto _ : state) RunChecks(day.doc, kNow, 1);
  state.counters["alerts"] = static_cast<double>(day.port.messages);
}
BENCHMARK(BM_RunChecksBigDay)->Unit(benchmark::kMicrosecond);

// The first tick after loading: every late player is announced.
void BM_RunChecksBigDayFirstTick(benchmark::State& state) {
  DeskDay day;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& m : day.doc.matches)
      m->bAlerteRetard1 = m->bAlerteRetard2 = m->bAlerteLancement = false;
    day.port.messages = 0;
    state.ResumeTiming();
    RunChecks(day.doc, kNow, 1);
  }
  state.counters["alerts"] = static_cast<double>(day.port.messages);
}
BENCHMARK(BM_RunChecksBigDayFirstTick)->Unit(benchmark::kMicrosecond);

// One arrival ticked and unticked: the names of every match refreshed twice, the waiting
// list updated twice.
void BM_ToggleArrivalBigDay(benchmark::State& state) {
  DeskDay day;
  CMatch& m = day.doc.matches[1];
  for (auto _ : state) {
    ToggleArrival(day.doc, m, 1);
    ToggleArrival(day.doc, m, 1);
  }
}
BENCHMARK(BM_ToggleArrivalBigDay)->Unit(benchmark::kMicrosecond);

// The same arrival as a desk action, as every writer makes it: found by its key, checked
// by the desk's rules, one step of the history. Each iteration ticks it in or out.
// Target: about 2.5 ms.
void BM_DeskActionBigDay(benchmark::State& state) {
  DeskDay day;
  day.doc.SetModifiedFlag(false);  // the history starts from the loaded day
  DeskAction arrival;
  arrival.kind = DeskActionKind::Arrival;
  arrival.slot = 1;
  // Near the end of the list: the longest search for its key.
  for (std::size_t i = day.doc.matches.size(); i-- > 0;) {
    arrival.match = day.doc.matches.KeyOf(day.doc.matches[i]);
    if (CheckDeskAction(day.doc, arrival).Done()) break;
  }
  if (!CheckDeskAction(day.doc, arrival).Done()) {
    state.SkipWithError("the arrival is refused");
    return;
  }
  for (auto _ : state) ApplyDeskAction(day.doc, arrival);
  state.counters["steps"] = double(day.doc.History().StepCount());
}
BENCHMARK(BM_DeskActionBigDay)->Unit(benchmark::kMillisecond);

// The history's share of the desk's work: 200 arrivals on as many matches, each one step,
// then what the history holds (budget: 64 MB for 200 steps), and one undo and one redo.
void BM_HistoryOf200StepsBigDay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DeskDay day;
    day.doc.SetModifiedFlag(false);  // the history starts from the loaded day
    state.ResumeTiming();
    for (std::size_t i = 0; i < 200; ++i) ToggleArrival(day.doc, day.doc.matches[3 * i + 1], 2);
    state.PauseTiming();
    const CDeskHistory& h = day.doc.History();
    if (h.StepCount() != 200) state.SkipWithError("not one step per arrival");
    state.counters["steps"] = double(h.StepCount());
    state.counters["bytes_per_step"] = double(h.StepBytes()) / double(h.StepCount());
    state.counters["day_copy_MB"] = double(h.BaselineBytes()) / 1e6;
    state.counters["total_MB"] = double(h.StepBytes() + h.BaselineBytes()) / 1e6;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HistoryOf200StepsBigDay)->Unit(benchmark::kMillisecond)->Iterations(3);

// Undo then redo of a match sheet that carried its winner (two matches, the waiting list).
void BM_UndoRedoBigDay(benchmark::State& state) {
  DeskDay day;
  day.doc.SetModifiedFlag(false);
  CMatch& m = day.doc.matches[1];
  MatchSheetValues v = OpenMatchSheet(m);
  v.resultEdited = true;
  v.winner = 1;
  v.score = "6/4 6/4";
  ValidateMatchSheet(day.doc, m, v);
  if (!day.doc.History().CanUndo()) {
    state.SkipWithError("no step");
    return;
  }
  for (auto _ : state) {
    day.doc.Undo();
    day.doc.Redo();
  }
  state.counters["step_bytes"] = double(day.doc.History().StepBytes());
}
BENCHMARK(BM_UndoRedoBigDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
