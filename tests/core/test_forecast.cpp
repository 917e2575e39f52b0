// The forecast of start times: table tests on small days with a fixed time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forecast/Forecast.h"
#include "document/Settings.h"
#include "forecast/ForecastKeeper.h"
#include "model/Joueurs.h"
#include "model/Matches.h"

namespace {

using tressil::CMatch;
using tressil::FormatMinutes;
using tressil::kNoTime;
using tressil::ParseMinutes;

// A day of format B matches (60 minutes by default here), both players there.
struct Day {
  // Matches of the day, in list order. `Case::expected` and `ForecastResult::matches` follow this
  // same order.
  tressil::CMatches matches;
  tressil::CJoueurs joueurs;
  // Format B is set to 60 minutes and rest to 30. The times worked out in the rows below rest on
  // these two numbers.
  tressil::ForecastSettings settings;
  // Calls handed to `ForecastDay`. Each holds a match key, a time and a court. The court is empty
  // in the row where the match stays on its own court.
  std::vector<tressil::ForecastCall> calls;

  Day() {
    // `formatMinutes` is indexed from 'A', so B is [1]. The settings test below reads "dureeC"
    // into [2].
    settings.formatMinutes[1] = 60;  // B
    settings.restMinutes = 30;
  }
  CMatch& Add(const std::string& heure, const std::string& court, std::int16_t p1,
              std::int16_t p2, char format = 'B', const std::string& category = "SM") {
    auto m = matches.CreateMatch();
    m->idEpr = 1;
    m->idTab = 2;
    // The id is taken before `Append`, so the ids run 1, 2, 3 in list order.
    m->boite.id = static_cast<std::int16_t>(matches.size() + 1);
    m->boite.heure = heure;
    m->boite.court = court;
    m->boite.formatMatch = format;
    m->labelEpr = category;
    m->iJoueur1 = p1;
    m->iJoueur2 = p2;
    // Both players arrive at 08:00, so every match counts as ready. The late-player row clears one
    // arrival to make its match not ready.
    m->heureArrivee1 = m->heureArrivee2 = "08:00";
    // Returning the stored match lets a row chain `.heureLancement` or `.bReporte` onto the add.
    return matches.Append(std::move(m));
  }
  void Team(std::int16_t id, std::vector<std::int16_t> members) {
    auto j = std::make_unique<tressil::CJoueur>();
    j->id = id;
    j->bEquipe = 1;
    j->nEquipier = static_cast<std::int16_t>(members.size());
    // Only `members.size()` slots are filled, and `nEquipier` says how many.
    for (std::size_t k = 0; k < members.size(); ++k) j->iEquipier[k] = members[k];
    joueurs.Append(std::move(j));
  }
  static void Played(CMatch& m, const std::string& from, const std::string& to,
                     const std::string& score = "6/4 6/4") {
    m.heureLancement = from;
    m.heureFin = to;
    m.boite.score = score;
    // A played match needs a start, an end, a score and a winner. A score of "WO" makes it a
    // walk-over.
    m.boite.vainqueur = m.iJoueur1;
  }
};

// Expected starts as "HH:MM", "" for none, or "+N" for a stalled match N minutes late.
struct Case {
  const char* name;
  const char* now;
  std::function<void(Day&)> build;
  std::vector<const char*> expected;  // one per match, in list order
  // Only the courts listed here are checked. An empty list checks no court.
  std::vector<std::pair<const char*, int>> courtDelays;
};

std::string Shown(const tressil::MatchForecast& f) {
  // A stalled match is compared by its lateness, so "+50" means 50 minutes late with no start
  // time.
  if (f.stalled) return "+" + std::to_string(f.delay);
  // The rows that expect "" rely on `FormatMinutes(kNoTime)` giving an empty string.
  return FormatMinutes(f.start);
}

TEST(Forecast, StartsFromTheDayAsItStands) {
  const std::vector<Case> cases = {
      {"empty court, before the plan", "09:00",
       [](Day& d) { d.Add("10:00", "C1", 1, 2); },
       {"10:00"},
       {{"C1", 0}}},
      {"empty court, plan passed: now", "10:20",
       [](Day& d) { d.Add("10:00", "C1", 1, 2); },
       {"10:20"},
       {{"C1", 20}}},
      {"queue in order, each its expected length", "09:00",
       [](Day& d) {
         // The first match takes 09:00–10:00. The second, planned for 09:30, waits until 10:00.
         // The third keeps 12:00, because it is never shown before its plan.
         d.Add("09:00", "C1", 1, 2);
         d.Add("09:30", "C1", 3, 4);
         d.Add("12:00", "C1", 5, 6);
       },
       {"09:00", "10:00", "12:00"},
       {{"C1", 0}}},
      {"in progress, under its length", "10:30",
       [](Day& d) {
         // The match started at 10:00 with 60 minutes, so the next one goes at 11:00, 30 minutes
         // after its 10:30 plan.
         d.Add("10:00", "C1", 1, 2).heureLancement = "10:00";
         d.Add("10:30", "C1", 3, 4);
       },
       {"", "11:00"},
       {{"C1", 30}}},
      {"in progress, past its length: soon, not now", "11:10",
       [](Day& d) {
         // The match has already run 70 minutes. The next one is expected at 11:16, which is 46
         // minutes after its 10:30 plan, and that 46 is the court delay.
         d.Add("10:00", "C1", 1, 2).heureLancement = "10:00";
         d.Add("10:30", "C1", 3, 4);
       },
       {"", "11:16"},
       {{"C1", 46}}},
      {"played on another court than planned holds that one", "10:10",
       [](Day& d) {
         CMatch& m = d.Add("10:00", "C2", 1, 2);
         m.heureLancement = "10:00";
         // The match was launched on C1 while planned for C2, so it holds C1. The C1 match waits
         // until 11:00, and C2 is free for its 10:15 match.
         m.courtLancement = "C1";
         d.Add("10:00", "C1", 3, 4);
         d.Add("10:15", "C2", 5, 6);
       },
       {"", "11:00", "10:15"},
       {}},
      {"rest after the player's last match", "10:40",
       [](Day& d) {
         // Player 1 finished at 10:40, and adding 30 minutes of rest gives 11:10, later than the
         // 10:45 plan.
         Day::Played(d.Add("09:40", "C2", 1, 7), "09:40", "10:40");
         d.Add("10:45", "C1", 1, 2);
       },
       {"", "11:10"},
       {}},
      {"a player in singles and doubles waits for the other match", "10:10",
       [](Day& d) {
         d.Team(50, {1, 9});
         d.Team(51, {3, 4});
         // Team 50 includes player 1, who is on C2 from 10:00. The team match is expected at 10:00
         // + 60 + 30 = 11:30.
         d.Add("10:00", "C2", 1, 2).heureLancement = "10:00";
         d.Add("10:30", "C1", 50, 51);
       },
       {"", "11:30"},
       {}},
      {"the doubles played first holds the singles", "09:00",
       [](Day& d) {
         d.Team(50, {1, 9});
         d.Team(51, {3, 4});
         // The doubles runs 09:00–10:00, and with rest player 1's singles goes at 10:30.
         d.Add("09:00", "C1", 50, 51);
         d.Add("09:30", "C2", 1, 2);
       },
       {"09:00", "10:30"},
       {}},
      {"a walk-over gives no rest and no length", "10:05",
       [](Day& d) {
         // A walk-over adds no rest, so 10:10 stays 10:10 rather than 10:35.
         Day::Played(d.Add("10:00", "C1", 1, 2), "10:00", "10:05", "WO");
         d.Add("10:10", "C1", 1, 3);
       },
       {"", "10:10"},
       {{"C1", 0}}},
      {"a postponed match takes no time and gets none", "09:55",
       [](Day& d) {
         // A postponed match gets no estimate and does not push back the 10:30 match behind it.
         d.Add("10:00", "C1", 1, 2).bReporte = 1;
         d.Add("10:30", "C1", 3, 4);
       },
       {"", "10:30"},
       {}},
      {"a late player lets the court take the next match", "10:05",
       [](Day& d) {
         // Match 0 is not ready, so match 1 takes the court now at 10:05 and match 0 follows at
         // 10:05 + 60 = 11:05.
         d.Add("10:00", "C1", 1, 2).heureArrivee2.clear();
         d.Add("10:00", "C1", 3, 4);
       },
       {"11:05", "10:05"},
       {}},
      {"a called match goes first, never before its call", "10:20",
       [](Day& d) {
         d.Add("09:30", "C1", 1, 2);
         d.Add("10:00", "C1", 3, 4);
         // Match 1 is called for 10:25, so it goes first at 10:25. Match 0 follows at 11:25,
         // although it was planned earlier.
         d.calls.push_back({d.matches.KeyOf(d.matches[1]), ParseMinutes("10:25"), ""});
       },
       {"11:25", "10:25"},
       {}},
      {"a call to another court queues it there", "10:20",
       [](Day& d) {
         d.Add("10:00", "C1", 1, 2).heureLancement = "10:00";
         d.Add("10:30", "C1", 3, 4);
         // Match 1 is called to C2, so it is out of C1's queue. It shows 10:30, its plan, rather
         // than the 10:20 call.
         d.calls.push_back({d.matches.KeyOf(d.matches[1]), ParseMinutes("10:20"), "C2"});
       },
       {"", "10:30"},
       {{"C1", 0}, {"C2", 0}}},
      {"idle court, due match, nothing for long: its delay only", "10:00",
       [](Day& d) {
         // C1 has been idle since 09:00, so nothing has moved for 60 minutes. The match due at
         // 09:10 shows +50 (10:00 − 09:10), and so does the 11:30 match behind it.
         Day::Played(d.Add("08:00", "C1", 5, 6), "08:00", "09:00");
         d.Add("09:10", "C1", 1, 2);
         d.Add("11:30", "C1", 3, 4);
       },
       {"", "+50", "+50"},
       {{"C1", 50}}},
      {"idle court that moved a while ago is not stalled", "10:00",
       [](Day& d) {
         // Here the court last moved at 09:30, 30 minutes before now, so the match gets a time
         // (10:00) instead of +50.
         Day::Played(d.Add("08:30", "C1", 5, 6), "08:30", "09:30");
         d.Add("09:10", "C1", 1, 2);
       },
       {"", "10:00"},
       {{"C1", 50}}},
      {"a match on court for far too long stalls its court", "12:00",
       [](Day& d) {
         // The match has run 120 minutes against its 60. The next match shows +60 (12:00 − 11:00),
         // and so does the 13:30 match behind it.
         d.Add("10:00", "C1", 1, 2).heureLancement = "10:00";
         d.Add("11:00", "C1", 3, 4);
         d.Add("13:30", "C1", 7, 8);
       },
       {"", "+60", "+60"},
       {{"C1", 60}}},
      {"untimed and unplaced matches get nothing", "09:00",
       [](Day& d) { d.Add("", "C1", 1, 2); },
       {""},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh day, so nothing carries over between rows.
    Day day;
    c.build(day);
    const auto f = tressil::ForecastDay(day.matches, day.joueurs, day.settings,
                                        ParseMinutes(c.now), day.calls);
    // The size is checked first so that `c.expected[i]` and `f.matches[i]` can be indexed safely.
    ASSERT_EQ(f.matches.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(Shown(f.matches[i]), c.expected[i]) << "match " << i;
    for (const auto& [court, delay] : c.courtDelays) {
      const auto it = std::find_if(f.courts.begin(), f.courts.end(),
                                   [&](const auto& k) { return k.court == court; });
      ASSERT_NE(it, f.courts.end()) << court;
      EXPECT_EQ(it->delay, delay) << court;
    }
  }
}

TEST(Forecast, LearnsDurationsByFormatAndCategory) {
  Day day;
  // `duree` is the day's match length. Format 'Z' has no default and falls back to it.
  day.matches.duree = 75;
  // Three format B men's singles of 80 minutes, one walk-over, one slip of 2 minutes.
  for (int k = 0; k < 3; ++k) Day::Played(day.Add("09:00", "C1", 1, 2), "09:00", "10:20");
  // The walk-over and the 2-minute match are played but must not feed the learnt lengths, or the
  // three 80-minute matches would no longer decide the rows below.
  Day::Played(day.Add("09:00", "C2", 3, 4), "09:00", "09:40", "WO");
  Day::Played(day.Add("09:00", "C3", 5, 6), "09:00", "09:02");
  const tressil::CDurationModel model(day.matches, day.settings);
  struct Row {
    char format;
    const char* category;
    int minutes;
  } rows[] = {
      {'B', "SM", 75},  // the format's 70, drawn again toward its own 80
      {'B', "DX", 70},  // (3 x 60 + 3 x 80) / 6
      {'A', "SM", 120},
      {'Z', "SM", 75},  // a letter with no default: the day's match length
  };
  for (const Row& r : rows)
    EXPECT_EQ(model.Expected(r.format, r.category), r.minutes) << r.format << r.category;
}

TEST(Forecast, StableToFiveMinutes) {
  struct Row {
    int shown, raw, notBefore, expected;
  } rows[] = {
      {kNoTime, 902, kNoTime, 900},   // first shown: rounded
      {kNoTime, 903, kNoTime, 905},
      {900, 904, kNoTime, 900},       // 4 minutes away: stays
      {900, 896, kNoTime, 900},
      {900, 905, kNoTime, 905},       // 5 or more: moves
      {900, 893, kNoTime, 895},
      {905, 903, kNoTime, 905},       // the value a round to 900 would flap to
      {900, kNoTime, kNoTime, kNoTime},  // no estimate any more
      {kNoTime, 871, 872, 872},       // never before the plan
  };
  for (const Row& r : rows)
    EXPECT_EQ(tressil::StableEstimate(r.shown, r.raw, r.notBefore), r.expected)
        << r.shown << " " << r.raw;
}

TEST(Forecast, KeeperHoldsWhatIsShownAcrossMinutes) {
  Day day;
  day.Add("10:00", "C1", 1, 2).heureLancement = "10:00";
  CMatch& next = day.Add("10:30", "C1", 3, 4);
  tressil::CForecastKeeper keeper;
  // Overrunning: the raw estimate creeps a minute a minute, the shown one steps by five.
  EXPECT_TRUE(keeper.Update(day.matches, day.joueurs, day.settings, ParseMinutes("11:02")));
  EXPECT_EQ(FormatMinutes(keeper.Of(next).start), "11:10");  // raw 11:08
  EXPECT_EQ(keeper.Of(next).delay, 40);
  EXPECT_EQ(keeper.CourtDelay("C1"), 40);
  // The raw estimate stays within 4 minutes of 11:10, so each `Update` returns false and the shown
  // value holds.
  for (const char* now : {"11:03", "11:04", "11:05", "11:06", "11:07", "11:08"}) {
    EXPECT_FALSE(keeper.Update(day.matches, day.joueurs, day.settings, ParseMinutes(now)))
        << now;
    EXPECT_EQ(FormatMinutes(keeper.Of(next).start), "11:10") << now;
  }
  // Raw 11:15 is 5 minutes from 11:10, so the shown value steps.
  EXPECT_TRUE(keeper.Update(day.matches, day.joueurs, day.settings, ParseMinutes("11:09")));  // raw 11:15
  EXPECT_EQ(FormatMinutes(keeper.Of(next).start), "11:15");
  // `Of` also accepts the match's key and gives the same estimate.
  EXPECT_EQ(FormatMinutes(keeper.Of(day.matches.KeyOf(next)).start), "11:15");
  // Launched: nothing more to forecast.
  next.heureLancement = "11:10";
  // The launch removes the estimate, which is a change, so `Update` returns true.
  EXPECT_TRUE(keeper.Update(day.matches, day.joueurs, day.settings, ParseMinutes("11:10")));
  EXPECT_EQ(keeper.Of(next).start, kNoTime);
}

TEST(Forecast, WordsOnTheBoxAndTheSheet) {
  Day day;
  CMatch& m = day.Add("14:30", "C1", 1, 2);
  struct Row {
    tressil::ShownEstimate estimate;
    const char* box;
    const char* sheet;
  } rows[] = {
      {{ParseMinutes("15:10"), 40, false}, "vers 15:10", "Horaire estimé : vers 15:10"},
      {{ParseMinutes("14:45"), 15, false}, "vers 14:45", "Horaire estimé : vers 14:45"},
      {{ParseMinutes("14:40"), 10, false}, "", "Horaire estimé : vers 14:40"},  // close to plan
      {{ParseMinutes("14:30"), 0, false}, "", "Horaire estimé : vers 14:30"},
      {{kNoTime, 45, true}, "45 min de retard", "Horaire estimé : 45 min de retard"},
      {{kNoTime, 10, true}, "", "Horaire estimé : 10 min de retard"},
      {{kNoTime, 0, false}, "", ""},
  };
  for (const Row& r : rows) {
    // The box shows a delay of 15 or 45 but stays blank at 10 or less. The sheet shows any
    // estimate. No estimate leaves both empty.
    EXPECT_EQ(tressil::BoxEstimateText(r.estimate, m), r.box) << r.box;
    EXPECT_EQ(tressil::SheetEstimateText(r.estimate), r.sheet) << r.sheet;
  }
  // Once the match is launched, the box shows nothing, even with a 40-minute estimate.
  m.heureLancement = "15:00";
  EXPECT_EQ(tressil::BoxEstimateText(rows[0].estimate, m), "") << "started: nothing to forecast";
}

TEST(Forecast, SettingsReadWithSoundDefaults) {
  tressil::CSettingsStore store;
  store.SetSetting("prevision", "repos", "-4");
  store.SetSetting("prevision", "dureeC", "55");
  store.SetSetting("prevision", "dureeD", "9999");
  const auto s = tressil::ReadForecastSettings(store);
  // A negative rest and 9999 minutes are both refused, and their defaults are kept. The 55 for
  // format C is taken.
  EXPECT_EQ(s.restMinutes, 30);
  EXPECT_EQ(s.formatMinutes[2], 55);
  EXPECT_EQ(s.formatMinutes[3], tressil::ForecastSettings{}.formatMinutes[3]);
  // Reading writes out the keys that were missing, so "dureeH" is now present in the store.
  EXPECT_TRUE(store.Contains("prevision", "dureeH"));  // a first run writes them
}

}  // namespace
