// The planning model at its largest: reading a big day, and laying out a crowded court.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BigDay.h"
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

}  // namespace

BENCHMARK_MAIN();
