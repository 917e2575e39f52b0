// The planning model at its largest: reading a big day, laying out a crowded court, and
// keeping the desk's unsaved work on disk after a change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BigDay.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

constexpr int kMatches = kBigDayMatches;
constexpr int kPlayers = kBigDayPlayers;
constexpr int kCourts = kBigDayCourts;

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

// The whole import as the desk's machine runs it, next to a standard XML parser reading the
// same file without building anything (the target: at most 1 x xmllint --stream --noout).
void RunOrSkip(benchmark::State& state, const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
    state.SkipWithError(("failed: " + command).c_str());
}

void BM_CliImportBigDay(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "tressil-bench-import";
  std::filesystem::remove_all(data);
  const std::string command = std::string("'") + TRESSIL_CLI + "' import '" + BigDayPath() +
                              "' --force --data-dir '" + data.string() + "'";
  for (auto _ : state) {
    RunOrSkip(state, command);
  }
}
BENCHMARK(BM_CliImportBigDay)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XmllintStreamBigDay(benchmark::State& state) {
  const std::string command = "xmllint --stream --noout '" + BigDayPath() + "'";
  for (auto _ : state) {
    RunOrSkip(state, command);
  }
}
BENCHMARK(BM_XmllintStreamBigDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two in turn, so that both see the same machine load; "ratio" is the import's time over
// xmllint's, both summed over the iterations.
void BM_CliImportOverXmllint(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "tressil-bench-import";
  std::filesystem::remove_all(data);
  const std::string import = std::string("'") + TRESSIL_CLI + "' import '" + BigDayPath() +
                             "' --force --data-dir '" + data.string() + "'";
  const std::string xmllint = "xmllint --stream --noout '" + BigDayPath() + "'";
  using Clock = std::chrono::steady_clock;
  Clock::duration importTime{}, xmllintTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    RunOrSkip(state, import);
    auto t1 = Clock::now();
    RunOrSkip(state, xmllint);
    auto t2 = Clock::now();
    importTime += t1 - t0;
    xmllintTime += t2 - t1;
  }
  if (xmllintTime.count() > 0)
    state.counters["ratio"] = std::chrono::duration<double>(importTime).count() /
                              std::chrono::duration<double>(xmllintTime).count();
}
BENCHMARK(BM_CliImportOverXmllint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

class SilentPorts : public IMessagePort, public IQuestionPort {
 public:
  void AddMessage(int, const std::string&) override {}
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override { return true; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string&) override {}
};

// What a desk action costs the desk with recovery on: the day turned into its .tsl bytes
// and handed to the writer (the interface thread's whole share; budget: one frame, 16 ms).
void BM_RecoverySnapshotBigDay(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "tressil-bench-recovery";
  std::filesystem::remove_all(folder);
  SilentPorts ports;
  CSettingsStore settings;
  CTressilDoc doc({(folder / "Planning").string(), folder.string()}, ports, ports, settings);
  if (!doc.ReadPlanning(BigDayPath()) || doc.matches.size() != kMatches) {
    state.SkipWithError("the big day did not read whole");
    return;
  }
  doc.EnableRecovery();
  int step = 0;
  for (auto _ : state) {
    doc.matches[static_cast<size_t>(step++ % kMatches)].heureArrivee1 = "09:15";
    doc.SetModifiedFlag(true);
  }
  doc.FlushRecovery();
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(doc.GetRecoveryPath()));
}
BENCHMARK(BM_RecoverySnapshotBigDay)->Unit(benchmark::kMillisecond);

// The writer's share: the big day's .tsl written whole and flushed (temporary file, fsync,
// rename, folder fsync). It runs on the worker, never on the interface thread.
void BM_RecoveryFileWriteBigDay(benchmark::State& state) {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
  CXmlReader reader(BigDayPath());
  tournoi.ReadXml(reader);
  matches.ReadXml(reader);
  joueurs.ReadXml(reader);
  const std::string bytes = StoreDayArchive(tournoi, matches, joueurs);
  const auto path = std::filesystem::temp_directory_path() / "tressil-bench-day.tsl.recup";
  for (auto _ : state) {
    if (!WriteFileAtomic(path.string(), bytes)) {
      state.SkipWithError("the recovery file could not be written");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RecoveryFileWriteBigDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
