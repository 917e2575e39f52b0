// Expected start times: how good, and how fast.
//
// Accuracy: simulated days (seeded) are played minute by minute by a desk that launches each
// court's matches in order (skipping a match whose players are not there or not rested), with
// true lengths drawn per format and category around a mean the referee's plan underrates,
// late players, walk-overs, a court out of play for 40 minutes, and players who play singles
// and doubles. Every 30 minutes of the day the forecast (raw, and as shown: the keeper
// updated each minute) is compared with the actual start of every match not started yet:
// mean absolute error against that of the plan (the planned time, or the present once it has
// passed), by how far ahead the match actually started. Goal: within 60 minutes, at most half
// the plan's error.
//
// Speed: every estimate of the 2,000-match day at mid-day. Goal: 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BigDay.h"
#include "document/TressilDoc.h"
#include "forecast/Forecast.h"
#include "forecast/ForecastKeeper.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

// --- A simulated day ------------------------------------------------------------------------

struct Format {
  char letter;
  int planned;     // the slot the referee's plan gives it
  double mean;     // how long it really takes
  double spread;   // standard deviation
  double weight;   // how often it is played
};
constexpr Format kFormats[] = {
    {'A', 105, 125, 25, 0.2}, {'B', 90, 100, 18, 0.35}, {'C', 75, 82, 15, 0.3},
    {'D', 60, 64, 12, 0.15}};
struct Category {
  const char* name;
  bool doubles;
  double factor;
};
constexpr Category kCategories[] = {
    {"SM", false, 1.06}, {"SD", false, 0.95}, {"DM", true, 1.0}, {"DX", true, 0.9}};

constexpr int kCourts = 10;
constexpr int kPeople = 110;
constexpr int kTeamBase = 1000;
constexpr int kRest = 30;
constexpr int kChangeover = 3;
constexpr int kDayStart = 9 * 60;
constexpr int kLastPlanned = 19 * 60 + 30;
constexpr int kDayEnd = 23 * 60 + 59;

struct SimMatch {
  int planned = 0;
  int court = 0;
  char format = 'A';
  int category = 0;
  int side[2] = {0, 0};
  int length = 0;
  bool walkOver = false;
  int start = kNoTime;  // what happened
  int end = kNoTime;
  int closedAt = kNoTime;  // a walk-over's
};

struct SimDay {
  std::vector<SimMatch> matches;
  std::vector<std::vector<int>> teams;  // members, by team id - kTeamBase
  std::vector<int> arrival;             // by person
  int outCourt = 0, outFrom = 0, outTo = 0;

  std::vector<int> People(int side) const {
    if (side >= kTeamBase) return teams[static_cast<std::size_t>(side - kTeamBase)];
    return {side};
  }
};

SimDay MakeDay(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  SimDay day;
  // The referee's plan: each court's slots one after the other, on the quarter hour.
  std::vector<SimMatch> plan;
  for (int c = 0; c < kCourts; ++c) {
    int t = kDayStart;
    while (t <= kLastPlanned) {
      double pick = unit(rng);
      const Format* f = &kFormats[0];
      for (const Format& g : kFormats) {
        if (pick < g.weight) {
          f = &g;
          break;
        }
        pick -= g.weight;
      }
      SimMatch m;
      m.planned = t;
      m.court = c;
      m.format = f->letter;
      m.category = static_cast<int>(rng() % 4);
      std::normal_distribution<double> length(f->mean * kCategories[m.category].factor,
                                              f->spread);
      m.length = std::max(25, static_cast<int>(std::lround(length(rng))));
      m.walkOver = unit(rng) < 0.04;
      plan.push_back(m);
      t += (f->planned + 14) / 15 * 15;
    }
  }
  std::sort(plan.begin(), plan.end(),
            [](const SimMatch& a, const SimMatch& b) { return a.planned < b.planned; });
  // Players: the same people in singles and doubles, each given time to rest in the plan.
  std::vector<int> free(kPeople, 0);
  std::vector<int> first(kPeople, kNoTime);
  auto pickPerson = [&](int at, std::vector<int>& taken) {
    for (int tries = 0; tries < 200; ++tries) {
      const int p = static_cast<int>(rng() % kPeople);
      if (free[p] <= at && std::find(taken.begin(), taken.end(), p) == taken.end()) {
        taken.push_back(p);
        return p;
      }
    }
    return -1;
  };
  for (SimMatch& m : plan) {
    const Format& f = *std::find_if(std::begin(kFormats), std::end(kFormats),
                                    [&](const Format& g) { return g.letter == m.format; });
    std::vector<int> taken;
    bool ok = true;
    for (int s = 0; s < 2 && ok; ++s) {
      if (kCategories[m.category].doubles) {
        const int a = pickPerson(m.planned, taken), b = pickPerson(m.planned, taken);
        ok = a >= 0 && b >= 0;
        if (ok) {
          m.side[s] = kTeamBase + static_cast<int>(day.teams.size());
          day.teams.push_back({a, b});
        }
      } else {
        const int a = pickPerson(m.planned, taken);
        ok = a >= 0;
        m.side[s] = a;
      }
    }
    if (!ok) continue;
    for (int p : taken) {
      free[p] = m.planned + f.planned + 60;
      if (first[p] == kNoTime) first[p] = m.planned;
    }
    day.matches.push_back(m);
  }
  // Arrivals: half an hour early, one in eight late by 5 to 45 minutes.
  day.arrival.assign(kPeople, 0);
  for (int p = 0; p < kPeople; ++p) {
    if (first[p] == kNoTime) continue;
    day.arrival[p] = unit(rng) < 0.125 ? first[p] + 5 + static_cast<int>(rng() % 41)
                                       : first[p] - 30;
  }
  day.outCourt = static_cast<int>(rng() % kCourts);
  day.outFrom = 12 * 60 + static_cast<int>(rng() % 240);
  day.outTo = day.outFrom + 40;
  return day;
}

// The desk plays the day: each free court takes the first of its next three matches that
// is due, with its players there, rested and not on another court.
void PlayDay(SimDay& day) {
  std::vector<int> busy(kPeople, 0), lastEnd(kPeople, -1000);
  std::vector<int> courtFree(kCourts, 0);
  for (int t = 8 * 60; t <= kDayEnd; ++t) {
    for (int c = 0; c < kCourts; ++c) {
      if (courtFree[c] > t) continue;
      if (c == day.outCourt && t >= day.outFrom && t < day.outTo) continue;
      int looked = 0;
      for (SimMatch& m : day.matches) {
        if (m.court != c || m.start != kNoTime || m.closedAt != kNoTime) continue;
        if (m.planned > t || looked == 3) break;
        ++looked;
        if (m.walkOver) {
          m.closedAt = t;
          --looked;
          continue;
        }
        bool ready = true;
        for (int s : m.side)
          for (int p : day.People(s))
            ready = ready && day.arrival[p] <= t && busy[p] <= t && lastEnd[p] + kRest <= t;
        if (!ready) continue;
        m.start = t;
        m.end = t + m.length;
        courtFree[c] = m.end + kChangeover;
        for (int s : m.side)
          for (int p : day.People(s)) {
            busy[p] = m.end;
            lastEnd[p] = m.end;
          }
        break;
      }
    }
  }
}

// The day as the desk's document holds it at `now`.
void DeskState(const SimDay& day, int now, CMatches& matches, CJoueurs& joueurs) {
  matches.DeleteAll();
  if (joueurs.size() == 0) {
    for (int p = 0; p < kPeople; ++p) {
      auto j = std::make_unique<CJoueur>();
      j->id = static_cast<std::int16_t>(p);
      joueurs.Append(std::move(j));
    }
    for (std::size_t t = 0; t < day.teams.size(); ++t) {
      auto j = std::make_unique<CJoueur>();
      j->id = static_cast<std::int16_t>(kTeamBase + t);
      j->bEquipe = 1;
      j->nEquipier = 2;
      j->iEquipier[0] = static_cast<std::int16_t>(day.teams[t][0]);
      j->iEquipier[1] = static_cast<std::int16_t>(day.teams[t][1]);
      joueurs.Append(std::move(j));
    }
  }
  for (std::size_t i = 0; i < day.matches.size(); ++i) {
    const SimMatch& s = day.matches[i];
    auto m = matches.CreateMatch();
    m->idEpr = 1;
    m->idTab = 1;
    m->boite.id = static_cast<std::int16_t>(i + 1);
    m->boite.heure = FormatMinutes(s.planned);
    m->boite.court = "Court " + std::to_string(s.court + 1);
    m->boite.formatMatch = s.format;
    m->labelEpr = kCategories[s.category].name;
    m->iJoueur1 = static_cast<std::int16_t>(s.side[0]);
    m->iJoueur2 = static_cast<std::int16_t>(s.side[1]);
    std::string* arrived[2] = {&m->heureArrivee1, &m->heureArrivee2};
    for (int k = 0; k < 2; ++k) {
      int at = 0;
      for (int p : day.People(s.side[k])) at = std::max(at, day.arrival[p]);
      if (at <= now) *arrived[k] = FormatMinutes(std::max(at, 0));
    }
    if (s.start != kNoTime && s.start <= now) m->heureLancement = FormatMinutes(s.start);
    if (s.end != kNoTime && s.end <= now) {
      m->heureFin = FormatMinutes(s.end);
      m->boite.score = "6/4 6/4";
      m->boite.vainqueur = m->iJoueur1;
    }
    if (s.closedAt != kNoTime && s.closedAt <= now) {
      m->boite.score = "WO";
      m->boite.vainqueur = m->iJoueur1;
    }
    matches.Append(std::move(m));
  }
}

struct Errors {
  double raw = 0, shown = 0, plan = 0;
  long count = 0;
  long stalled = 0;
};

void Accuracy(int seeds) {
  constexpr int kHorizons[] = {30, 60, 120};
  Errors by[3];
  const ForecastSettings settings;
  long matchesPlayed = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    SimDay day = MakeDay(static_cast<unsigned>(seed));
    PlayDay(day);
    CMatches matches;
    CJoueurs joueurs;
    CForecastKeeper keeper;
    for (const SimMatch& m : day.matches) matchesPlayed += m.start != kNoTime;
    for (int now = 8 * 60; now <= 21 * 60; ++now) {
      DeskState(day, now, matches, joueurs);
      keeper.Update(matches, joueurs, settings, now);
      if (now < kDayStart + 30 || now % 30 != 0) continue;
      const DayForecast& f = keeper.Raw();
      for (std::size_t i = 0; i < day.matches.size(); ++i) {
        const SimMatch& s = day.matches[i];
        if (s.start == kNoTime || s.start <= now) continue;
        const int ahead = s.start - now;
        int h = 0;
        while (h < 3 && ahead > kHorizons[h]) ++h;
        if (h == 3) continue;
        const MatchForecast& r = f.matches[i];
        // A stalled court says "at least this late": read as the plan plus its delay.
        const int raw = r.start != kNoTime ? r.start : std::max(now, s.planned + r.delay);
        const ShownEstimate e = keeper.Of(matches.KeyOf(matches[i]));
        const int shown = e.start != kNoTime ? e.start : std::max(now, s.planned + e.delay);
        const int plan = std::max(now, s.planned);
        Errors& b = by[h];
        b.raw += std::abs(raw - s.start);
        b.shown += std::abs(shown - s.start);
        b.plan += std::abs(plan - s.start);
        b.stalled += r.stalled;
        ++b.count;
      }
    }
  }
  std::printf("Forecast accuracy: %d simulated days, %ld matches played, %d courts\n", seeds,
              matchesPlayed, kCourts);
  std::printf("%-16s %8s %12s %12s %12s %8s %8s\n", "actual start in", "cases", "plan (min)",
              "raw (min)", "shown (min)", "shown/plan", "stalled");
  int low = 0;
  for (int h = 0; h < 3; ++h) {
    const Errors& b = by[h];
    const double n = std::max<long>(b.count, 1);
    char label[32];
    std::snprintf(label, sizeof label, "%d-%d min", low, kHorizons[h]);
    std::printf("%-16s %8ld %12.1f %12.1f %12.1f %10.2f %8ld\n", label, b.count, b.plan / n,
                b.raw / n, b.shown / n, b.shown / std::max(b.plan, 1.0), b.stalled);
    low = kHorizons[h];
  }
  std::fflush(stdout);
}

// --- Speed on the big day -------------------------------------------------------------------

struct BigDayAtNoon {
  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
  bool loaded = false;

  BigDayAtNoon() {
    CXmlReader reader(BigDayPath());
    loaded = ReadExchangeDay(reader, tournoi, matches, joueurs) &&
             matches.size() == kBigDayMatches;
    // The morning played: finished before noon, on court at noon, the rest to come.
    int onCourt = 0;
    for (std::size_t i = 0; i < matches.size(); ++i) {
      CMatch& m = matches[i];
      if (m.boite.heure.empty()) continue;
      const int planned = m.GetStartTime();
      if (planned + 90 <= 12 * 60) {
        m.heureLancement = FormatMinutes(planned + 10);
        m.heureFin = FormatMinutes(planned + 95);
        m.boite.score = "6/4 6/4";
        m.boite.vainqueur = m.iJoueur1;
      } else if (planned <= 12 * 60 && onCourt < kBigDayCourts) {
        m.heureLancement = FormatMinutes(planned + 5);
        ++onCourt;
      }
      m.heureArrivee1 = m.heureArrivee2 = "08:30";
    }
  }
};

void BM_ForecastBigDay(benchmark::State& state) {
  static BigDayAtNoon day;
  if (!day.loaded) {
    state.SkipWithError("the big day did not load");
    return;
  }
  const ForecastSettings settings;
  for (auto _ : state)
    benchmark::DoNotOptimize(ForecastDay(day.matches, day.joueurs, settings, 12 * 60));
}
BENCHMARK(BM_ForecastBigDay)->Unit(benchmark::kMicrosecond);

// What the desk does each minute: the forecast, then what is shown.
void BM_ForecastKeeperBigDay(benchmark::State& state) {
  static BigDayAtNoon day;
  if (!day.loaded) {
    state.SkipWithError("the big day did not load");
    return;
  }
  const ForecastSettings settings;
  CForecastKeeper keeper;
  int now = 12 * 60;
  for (auto _ : state) {
    keeper.Update(day.matches, day.joueurs, settings, now);
    now = now == 12 * 60 + 59 ? 12 * 60 : now + 1;
  }
}
BENCHMARK(BM_ForecastKeeperBigDay)->Unit(benchmark::kMicrosecond);

}  // namespace

// `--days N` sets how many simulated days the accuracy replay plays (20 by default);
// `--days 0` times only.
int main(int argc, char** argv) {
  int days = 20;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc) {
      days = std::atoi(argv[++i]);
      continue;
    }
    rest.push_back(argv[i]);
  }
  if (days > 0) Accuracy(days);
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
