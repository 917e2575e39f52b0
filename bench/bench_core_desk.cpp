// The desk on the biggest day: the 10-second checks and one desk action.
#include <benchmark/benchmark.h>

#include <string>

#include "BigDay.h"
#include "document/Desk.h"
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

}  // namespace

BENCHMARK_MAIN();
