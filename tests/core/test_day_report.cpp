// The day's report from a small played day: courts planned beside actual, delays and their
// causes, durations, outcomes, late arrivals, money, and its JSON read back by a standard
// parser.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "report/DayReport.h"

using namespace tressil;

namespace {

// One row of a played day as the tests give it: each time is an "HH:MM" string or "" when it has
// not happened, the launch court may differ from the planned court, and an empty score leaves the
// match without a winner.
struct Played {
  const char* event;
  char format;
  const char* planned;
  const char* court;
  const char* arrived1;
  const char* arrived2;
  const char* launched;
  const char* launchCourt;
  const char* ended;
  const char* score;
  bool postponed;
};

// A small day to report on: the tournament's three courts, four players with their payments, and
// matches appended in the order Add is called.
class Day {
 public:
  Day() {
    tournoi.nom = "Open d'été";
    tournoi.date = "Samedi 12/07/2010";
    tournoi.courts = {"Central", "Court 2", "Court 3"};
    // Amounts are given in euros as floats; the report counts cents, so cash 15 + 5.25 gives 2025,
    // and the dues 12.5 + 7.5 give 2000 over two players.
    Player(1, "Dupont", 15.0f, 0.0f, 0.0f);
    Player(2, "Martin", 0.0f, 20.0f, 12.5f);
    Player(3, "Noah", 5.25f, 0.0f, 7.5f);
    Player(4, "Borg", 0.0f, 0.0f, 0.0f);
  }

  void Player(int id, const char* nom, float cash, float cheque, float due) {
    auto j = std::make_unique<CJoueur>();
    j->id = static_cast<std::int16_t>(id);
    j->nom = nom;
    j->montantEspece = cash;
    j->montantCheque = cheque;
    j->solde = due;
    joueurs.Append(std::move(j));
  }

  void Add(const Played& p) {
    auto m = matches.CreateMatch();
    m->labelEpr = p.event;
    m->idEpr = 11;
    m->idTab = 7;
    // The count is read before Append, so boxes are numbered from 1; with event 11 and draw 7 the
    // first match gets the key 11.7.1 that the tests expect.
    m->boite.id = static_cast<std::int16_t>(matches.size() + 1);
    m->boite.formatMatch = p.format;
    m->boite.heure = p.planned;
    m->boite.court = p.court;
    // Matches alternate between the two pairs: an even count before the add gives players 1 and 2
    // (Dupont, Martin), an odd count gives 3 and 4 (Noah, Borg), so the second match is Noah /
    // Borg.
    m->iJoueur1 = 1 + static_cast<std::int16_t>(matches.size() % 2) * 2;
    m->iJoueur2 = m->iJoueur1 + 1;
    m->nomJoueur1 = joueurs.GetPlayerName(m->iJoueur1, false);
    m->nomJoueur2 = joueurs.GetPlayerName(m->iJoueur2, false);
    m->heureArrivee1 = p.arrived1;
    m->heureArrivee2 = p.arrived2;
    m->heureLancement = p.launched;
    m->courtLancement = p.launchCourt;
    m->heureFin = p.ended;
    m->boite.score = p.score;
    // Any score, a walk-over or a retirement included, makes player 1 the winner.
    if (*p.score) m->boite.vainqueur = m->iJoueur1;
    m->bReporte = p.postponed;
    matches.Append(std::move(m));
  }

  DayReport Report() const { return BuildDayReport(tournoi, matches, joueurs); }

  CTournoi tournoi;
  CMatches matches;
  CJoueurs joueurs;
};

// Eight matches: played on time, held by the court, held by a late player, a walk-over, a
// retirement on another court, a postponed one, one in progress after a late player who
// came after the court was free, one still to play.
void Fill(Day& d) {
  d.Add({"SM", 'B', "09:00", "Central", "08:50", "08:55", "09:00", "Central", "10:40", "6/4 6/4", false});
  d.Add({"SM", 'B', "10:00", "Central", "09:40", "09:50", "10:45", "Central", "12:05", "6/1 6/1", false});
  // The later arrival, 10:20, is player 1's, Dupont's, while Court 2 has nothing before it: a
  // 25-minute delay from a late player and a 20-minute late arrival.
  d.Add({"DD", 'A', "10:00", "Court 2", "10:20", "09:30", "10:25", "Court 2", "11:55", "7/5 6/3", false});
  d.Add({"SM", 'B', "11:00", "Court 2", "", "", "", "", "", "WO", false});
  // The trailing "AB" marks the retirement; planned on Court 2, it was launched on Court 3, so its
  // actual bar is on Court 3.
  d.Add({"SM", 'B', "12:00", "Court 2", "11:50", "11:55", "12:10", "Court 3", "12:40", "6/0 2/0 AB", false});
  d.Add({"DD", 'A', "13:00", "Central", "", "", "", "", "", "", true});
  // Central is free at 12:05 but Martin comes at 12:15, so the late player is the cause; with no
  // end time it is still in progress.
  d.Add({"SM", 'B', "12:00", "Central", "11:30", "12:15", "12:25", "Central", "", "", false});
  d.Add({"SM", 'B', "14:00", "Central", "", "", "", "", "", "", false});
}

// Each bar as key@start-end, with "+" when the bar is open: a running match drawn for the planned
// length from its launch, so 12:25 plus 90 minutes shows as 13:55+.
std::vector<std::string> Keys(const DayReport& r, const std::vector<ReportBar>& bars) {
  std::vector<std::string> keys;
  for (const ReportBar& b : bars)
    keys.push_back(r.matches[b.match].key + "@" + ReportTime(b.start) + "-" + ReportTime(b.end) +
                   (b.open ? "+" : ""));
  return keys;
}

TEST(DayReport, EachCourtHasItsPlannedAndActualDay) {
  Day d;
  Fill(d);
  const DayReport r = d.Report();
  ASSERT_EQ(r.courts.size(), 3u);
  EXPECT_EQ(r.courts[0].name, "Central");
  // The postponed match is on no line; the one in progress runs to its planned length.
  EXPECT_EQ(Keys(r, r.courts[0].planned),
            (std::vector<std::string>{"11.7.1@09:00-10:30", "11.7.2@10:00-11:30",
                                      "11.7.7@12:00-13:30", "11.7.8@14:00-15:30"}));
  EXPECT_EQ(Keys(r, r.courts[0].actual),
            (std::vector<std::string>{"11.7.1@09:00-10:40", "11.7.2@10:45-12:05",
                                      "11.7.7@12:25-13:55+"}));
  EXPECT_EQ(Keys(r, r.courts[1].planned),
            (std::vector<std::string>{"11.7.3@10:00-11:30", "11.7.4@11:00-12:30",
                                      "11.7.5@12:00-13:30"}));
  EXPECT_EQ(Keys(r, r.courts[1].actual), (std::vector<std::string>{"11.7.3@10:25-11:55"}));
  // Launched on a court other than its own: on the court it was played on.
  EXPECT_TRUE(r.courts[2].planned.empty());
  EXPECT_EQ(Keys(r, r.courts[2].actual), (std::vector<std::string>{"11.7.5@12:10-12:40"}));
  // The frame starts at the earliest bar, 09:00; the test expects it to end at 16:00 although the
  // last planned bar ends at 15:30.
  EXPECT_EQ(r.firstMinute, 9 * 60);
  EXPECT_EQ(r.lastMinute, 16 * 60);
}

TEST(DayReport, DelaysTheirAverageMedianWorstAndCause) {
  Day d;
  Fill(d);
  const DayReport r = d.Report();
  // Delays 0, 45, 25, 10, 25 over the five matches launched.
  EXPECT_EQ(r.launchedCount, 5);
  // Launch minus planned time gives 0, 45, 25, 10 and 25: 105 over 5 is 21, and sorted as 0, 10,
  // 25, 25, 45 the middle one is 25.
  EXPECT_DOUBLE_EQ(r.averageDelay, 21.0);
  EXPECT_DOUBLE_EQ(r.medianDelay, 25.0);
  std::vector<std::string> worst;
  // The worst come largest first and the two 25s keep match order; 11.7.5 has no cause text, since
  // its players came before 12:00 and Court 2 was freed at 11:55.
  for (std::size_t k : r.worst) {
    const ReportMatch& m = r.matches[k];
    worst.push_back(m.key + " " + std::to_string(m.delay) + " " + DelayCauseText(m.cause));
  }
  EXPECT_EQ(worst, (std::vector<std::string>{"11.7.2 45 court occupé", "11.7.3 25 joueur en retard",
                                             "11.7.7 25 joueur en retard", "11.7.5 10 "}));
}

TEST(DayReport, OnlyFiveWorstDelays) {
  Day d;
  // Seven matches planned at 10:00 and launched from 10:10 to 10:40 in steps of five: only 40, 35,
  // 30, 25 and 20 stay among the worst, and the median of all seven is 25.
  for (int i = 0; i < 7; ++i) {
    const std::string launched = "10:" + std::to_string(10 + i * 5);
    d.Add({"SM", 'B', "10:00", "Court 3", "", "", "", "", "", "", false});
    // Played gives no launch time here, so it is set on the appended match; with no arrivals
    // given, only the launch makes the delay.
    d.matches[d.matches.size() - 1].heureLancement = launched;
  }
  const DayReport r = d.Report();
  ASSERT_EQ(r.worst.size(), 5u);
  EXPECT_EQ(r.matches[r.worst.front()].delay, 40);
  EXPECT_EQ(r.matches[r.worst.back()].delay, 20);
  EXPECT_DOUBLE_EQ(r.medianDelay, 25.0);
}

// What held a match planned at 10:00 on Central: its later player, or the match before it
// on the court at 10:00, whichever let go last.
struct CauseCase {
  const char* name;
  const char* arrived;        // the later player
  const char* before;         // the previous match on Central: launched, ended ("" running)
  const char* beforeEnd;
  const char* launched;
  DelayCause cause;
};

class DelayCauses : public testing::TestWithParam<CauseCase> {};

TEST_P(DelayCauses, TheLaterHoldIsTheCause) {
  const CauseCase& c = GetParam();
  Day d;
  // With no previous launch no match is added and Central is free; otherwise the previous match,
  // planned at 08:30, had both players in at 08:00.
  if (*c.before)
    d.Add({"SM", 'B', "08:30", "Central", "08:00", "08:00", c.before, "Central", c.beforeEnd, "", false});
  // The first player is in at 09:00, an hour early, so only c.arrived can hold the match.
  d.Add({"SM", 'B', "10:00", "Central", "09:00", c.arrived, c.launched, "Central", "", "", false});
  const DayReport r = d.Report();
  EXPECT_EQ(r.matches.back().cause, c.cause) << c.name;
}

// The table reads: of the later player's arrival and the end of the match before, the one after
// 10:00 and after the other is the cause; a running match before still holds the court; a court
// freed at 09:55, before the plan, or a previous match launched at 10:02, after it, gives no
// cause. Tests are named Case0 to Case6 by index, since the descriptive names hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, DelayCauses,
    testing::Values(
        CauseCase{"late, court free", "10:20", "", "", "10:25", DelayCause::kLatePlayer},
        CauseCase{"court held, player in time", "09:50", "08:30", "10:30", "10:35", DelayCause::kCourtBusy},
        CauseCase{"court held still, running", "09:50", "08:30", "", "10:35", DelayCause::kCourtBusy},
        CauseCase{"late after the court was free", "10:40", "08:30", "10:30", "10:45", DelayCause::kLatePlayer},
        CauseCase{"court freed after the late player", "10:10", "08:30", "10:30", "10:35", DelayCause::kCourtBusy},
        CauseCase{"court freed before the plan", "09:50", "08:30", "09:55", "10:20", DelayCause::kUnknown},
        CauseCase{"previous launched after the plan", "09:50", "10:02", "10:30", "10:35", DelayCause::kUnknown}),
    [](const testing::TestParamInfo<CauseCase>& param) { return "Case" + std::to_string(param.index); });

TEST(DayReport, DurationsOutcomesLateArrivalsAndMoney) {
  Day d;
  Fill(d);
  const DayReport r = d.Report();
  // Walk-overs and retirements say nothing of a format's length.
  ASSERT_EQ(r.durations.size(), 2u);
  // Launch to end: DD 10:25-11:55 is 90; SM 09:00-10:40 is 100 and 10:45-12:05 is 80, an average
  // of 90, while the walk-over and the retirement are left out.
  EXPECT_EQ(r.durations[0].format, 'A');
  EXPECT_EQ(r.durations[0].category, "DD");
  EXPECT_EQ(r.durations[0].count, 1);
  EXPECT_EQ(r.durations[0].average, 90);
  EXPECT_EQ(r.durations[1].format, 'B');
  EXPECT_EQ(r.durations[1].category, "SM");
  EXPECT_EQ(r.durations[1].count, 2);
  EXPECT_EQ(r.durations[1].average, 90);
  EXPECT_EQ(r.durations[1].shortest, 80);
  EXPECT_EQ(r.durations[1].longest, 100);

  auto keys = [&](const std::vector<std::size_t>& which) {
    std::vector<std::string> out;
    for (std::size_t k : which) out.push_back(r.matches[k].key);
    return out;
  };
  // 11.7.4 is the fourth match, scored "WO", and 11.7.6 the sixth, flagged postponed.
  EXPECT_EQ(keys(r.walkOvers), std::vector<std::string>{"11.7.4"});
  EXPECT_EQ(keys(r.retirements), std::vector<std::string>{"11.7.5"});
  EXPECT_EQ(keys(r.postponed), std::vector<std::string>{"11.7.6"});

  ASSERT_EQ(r.lateArrivals.size(), 2u);
  EXPECT_EQ(r.lateArrivals[0].player, "Dupont");
  EXPECT_EQ(r.matches[r.lateArrivals[0].match].key, "11.7.3");
  EXPECT_EQ(r.lateArrivals[0].late, 20);
  EXPECT_EQ(r.lateArrivals[1].player, "Martin");  // player 2 of the seventh match
  EXPECT_EQ(r.lateArrivals[1].late, 15);

  EXPECT_EQ(r.money.cash, 2025);
  EXPECT_EQ(r.money.cheque, 2000);
  EXPECT_EQ(r.money.due, 2000);
  EXPECT_EQ(r.money.playersDue, 2);
  // Cents are written with a comma and two decimals: 2025 becomes "20,25".
  EXPECT_EQ(ReportAmount(r.money.cash), "20,25");
}

TEST(DayReport, JsonReadBackByAParser) {
  Day d;
  Fill(d);
  const auto j = nlohmann::json::parse(DayReportJson(d.Report()));
  EXPECT_EQ(j["tournoi"], "Open d'été");
  ASSERT_EQ(j["courts"].size(), 3u);
  EXPECT_EQ(j["courts"][2]["nom"], "Court 3");
  // Index 2 of Central's actual bars is 11.7.7, still running, so its end is empty rather than the
  // drawn 13:55.
  EXPECT_EQ(j["courts"][0]["reel"][2]["fin"], "");  // still in progress
  EXPECT_EQ(j["retards"]["pires"][0]["match"], "11.7.2");
  // Causes are written as fixed snake_case ids, and the worst keep the order of r.worst.
  EXPECT_EQ(j["retards"]["pires"][0]["cause"], "court_occupe");
  EXPECT_EQ(j["retards"]["pires"][1]["cause"], "joueur_en_retard");
  EXPECT_DOUBLE_EQ(j["retards"]["moyenne"].get<double>(), 21.0);
  EXPECT_EQ(j["durees"][1]["max"], 100);
  EXPECT_EQ(j["wo"][0]["match"], "11.7.4");
  EXPECT_EQ(j["abandons"][0]["match"], "11.7.5");
  EXPECT_EQ(j["reportes"][0]["match"], "11.7.6");
  EXPECT_EQ(j["arrivees_tardives"][0]["arrivee"], "10:20");
  // Money goes back to euros in JSON: 2025 cents is 20.25 and the 2000 due is 20.0.
  EXPECT_DOUBLE_EQ(j["argent"]["especes"].get<double>(), 20.25);
  EXPECT_DOUBLE_EQ(j["argent"]["du"].get<double>(), 20.0);
  // matchs follows the order the matches were added, so index 6 is the seventh, the one in
  // progress.
  EXPECT_EQ(j["matchs"][6]["etat"], "en_cours");
}

TEST(DayReport, TextNamesEveryCourtAndSection) {
  Day d;
  Fill(d);
  // Each court line spans its first start to its last end with its bar count, and a court with no
  // bar shows "-".
  const std::string text = DayReportText(d.Report());
  for (const char* part :
       {"Central : Prévu 09:00-15:30 (4), Réel 09:00-13:55 (3)", "Court 3 : Prévu -, Réel 12:10-12:40 (1)",
        "Retards : 21 min en moyenne, 25 min médian, sur 5 matchs lancés",
        "SM Noah / Borg : prévu 10:00, lancé 10:45, 45 min de retard (court occupé)",
        "Format B, SM : 2 matchs, 90 min en moyenne (de 80 à 100 min)",
        "Dupont (DD Dupont / Martin) : prévu 10:00, arrivé 10:20, 20 min de retard",
        "espèces 20,25, chèques 20,00, reste dû 20,00 (2 joueurs)"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST(DayReport, AnEmptyOrUntimedDayStillHasItsCourts) {
  Day d;
  // Neither missing nor unreadable times ("soon", "x", "25:00") count: no match is launched and no
  // delay ranked, yet the tournament's three courts are still listed and the frame is not empty.
  d.Add({"SM", 'B', "", "", "", "", "", "", "", "", false});
  d.Add({"SM", 'B', "soon", "Central", "x", "", "25:00", "", "", "", false});
  const DayReport r = d.Report();
  EXPECT_EQ(r.courts.size(), 3u);
  EXPECT_EQ(r.launchedCount, 0);
  EXPECT_TRUE(r.worst.empty());
  EXPECT_LT(r.firstMinute, r.lastMinute);
  const std::string text = DayReportText(r);
  EXPECT_NE(text.find("Les plus gros retards\n  aucun"), std::string::npos) << text;
  EXPECT_NO_THROW(nlohmann::json::parse(DayReportJson(r)));
}

TEST(DayReport, FillReportTextIsNoFormat) {
  // Each %s takes the next value and, past the end of the list, becomes empty; %d and a lone % are
  // left as they are.
  EXPECT_EQ(FillReportText("%s a %s, %d %s", {"A", "B"}), "A a B, %d ");
  EXPECT_EQ(FillReportText("100 %", {"x"}), "100 %");
}

}  // namespace
