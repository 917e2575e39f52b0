#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/DemoDay.h"
#include "document/Desk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "rules/Fields.h"
#include "model/Clock.h"

using namespace tressil;

TEST(DemoDay, MovesEveryDateOfTheDayAndItsWeekday) {
  const std::string in =
      "<?xml version=\"1.0\"?>\r\n<planning src=\"Plandor\" date=\"Samedi 12/07/2010\" iJour=\"3\">"
      "\r\n<dateDebut>05/07/2010</dateDebut>\r\n<date>12/07/2010</date>\r\n"
      "<prochain><date>12/07/2010</date></prochain>\r\n<date>13/07/2010</date>\r\n";
  LocalTime today{2026, 12, 16, 9, 30, 0, 3};
  const std::string out = RedateExchangeFile(in, today);
  EXPECT_NE(out.find("date=\"Mercredi 16/12/2026\""), std::string::npos);
  EXPECT_EQ(out.find("12/07/2010"), std::string::npos);
  EXPECT_NE(out.find("<date>16/12/2026</date>\r\n<prochain><date>16/12/2026</date>"),
            std::string::npos);
  EXPECT_NE(out.find("<date>13/07/2010</date>"), std::string::npos);  // the next day stays
  EXPECT_NE(out.find("<dateDebut>05/07/2010</dateDebut>"), std::string::npos);
  EXPECT_EQ(RedateExchangeFile("<planning src=\"Plandor\">", today), "");
}

TEST(DemoDay, WeekdayNames) {
  EXPECT_EQ(WeekdayName(0), "Dimanche");
  EXPECT_EQ(WeekdayName(6), "Samedi");
  EXPECT_EQ(WeekdayName(3), "Mercredi");
}

// --- The demo day under way at any hour --------------------------------------------------

namespace {

const std::string kDemoFile = std::string(TRESSIL_RES) + "/demo/PLD-TSL.pgx";

int Minutes(const std::string& hhmm) {
  return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2));
}

// The demo imported as --demo does at `now`, then the desk's morning played.
class LiveDemo : public ::testing::Test {
 protected:
  void Import(const LocalTime& now) {
    clock.Set(now);
    SetClock(&clock);
    // A folder per import: the day's archive of an earlier one is not in the way.
    const std::string folder = dir.File("planning" + std::to_string(++imports));
    doc = std::make_unique<CTressilDoc>(DocumentPaths{folder, dir.File("tmp")}, screen, screen,
                                        settings);
    redated = RedateExchangeFile(ReadBytes(kDemoFile), now);
    shifted = ShiftExchangeHours(redated, now);
    const std::string path = dir.File("PLD-TSL.pgx");
    std::ofstream(path, std::ios::binary) << shifted;
    ASSERT_TRUE(doc->ImportPlanning(path));
    original = std::make_unique<CTressilDoc>(
        DocumentPaths{folder + "-original", dir.File("tmp")}, screen, screen, settings);
    const std::string path0 = dir.File("original.pgx");
    std::ofstream(path0, std::ios::binary) << redated;
    ASSERT_TRUE(original->ReadPlanning(path0));
  }
  void TearDown() override { SetClock(nullptr); }

  TempDir dir;
  CScreenRecorder screen;
  CSettingsStore settings;
  CFixedClock clock{LocalTime{}};
  std::unique_ptr<CTressilDoc> doc;
  std::unique_ptr<CTressilDoc> original;  // the same day with the file's own hours
  std::string redated;
  std::string shifted;
  int imports = 0;
};

LocalTime At(int hour, int minute) { return LocalTime{2026, 12, 16, hour, minute, 0, 3}; }

}  // namespace

TEST_F(LiveDemo, HoursMovedSoThatTheFirstMatchesStartedAboutAnHourAgo) {
  struct Case {
    int hour, minute;
    const char* first;  // the earliest planned time after the move
    bool uniform;       // every hour moved by the same amount (nothing packed or held)
  };
  const Case cases[] = {
      {10, 3, "08:45", true},   {7, 0, "05:45", true},  {19, 59, "18:40", false},
      {23, 50, "22:30", false}, {0, 20, "00:00", false},  // held: over by midnight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Import(At(c.hour, c.minute));
    ASSERT_EQ(doc->matches.size(), original->matches.size());
    int earliest = 24 * 60;
    int latest = -1;
    int shift = 0;
    bool timed = false;
    bool uniform = true;
    // Each match beside itself with the file's hours (the list is in time order, so packed
    // hours may reorder equal times: boxes are matched by their draw and number).
    std::vector<std::pair<const CMatch*, const CMatch*>> pairs;
    for (const auto& owned : doc->matches) {
      const CMatch* o = original->matches.FindByBox(owned->iEpreuve, owned->boite.iTableau,
                                                   owned->boite.id);
      ASSERT_NE(o, nullptr);
      pairs.emplace_back(owned.get(), o);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const CMatch& m = *pairs[i].first;
      const CMatch& o = *pairs[i].second;
      EXPECT_EQ(m.boite.heure.empty(), o.boite.heure.empty());
      if (m.boite.heure.empty()) continue;
      const int t = Minutes(m.boite.heure);
      EXPECT_LE(t + doc->matches.duree, 24 * 60) << m.boite.heure;  // over by midnight
      earliest = std::min(earliest, t);
      latest = std::max(latest, t);
      if (!timed) shift = t - Minutes(o.boite.heure);
      timed = true;
      uniform = uniform && t - Minutes(o.boite.heure) == shift;
      // Order and simultaneous starts kept.
      for (std::size_t j = 0; j < i; ++j) {
        const CMatch& p = *pairs[j].first;
        const CMatch& po = *pairs[j].second;
        if (p.boite.heure.empty()) continue;
        const int before = po.boite.heure.compare(o.boite.heure);
        const int after = p.boite.heure.compare(m.boite.heure);
        EXPECT_TRUE(before < 0 ? after <= 0 : before > 0 ? after >= 0 : after == 0)
            << po.boite.heure << " " << o.boite.heure << " -> " << p.boite.heure << " "
            << m.boite.heure;
      }
      // A next call-up of this day moved like the boxes; another day's stays.
      if (o.prochain.date == o.boite.date) {
        EXPECT_LE(Minutes(m.prochain.heure) + doc->matches.duree, 24 * 60);
        if (c.uniform) {
          EXPECT_EQ(Minutes(m.prochain.heure) - Minutes(o.prochain.heure), shift);
        }
      } else {
        EXPECT_EQ(m.prochain.heure, o.prochain.heure);
      }
    }
    EXPECT_EQ(doc->matches[0].boite.heure, c.first);
    EXPECT_EQ(uniform, c.uniform);
    // The grid shows the whole day and ends by midnight.
    EXPECT_LE(doc->matches.debut, earliest);
    EXPECT_GE(doc->matches.fin, latest + doc->matches.duree);
    EXPECT_LE(doc->matches.fin, 24 * 60);
    // Nothing but the hours and the day frame rewritten.
    const std::regex hours(R"re(<heure>\d\d:\d\d</heure>|(debut|fin)="\d+")re");
    EXPECT_EQ(std::regex_replace(shifted, hours, "$1"), std::regex_replace(redated, hours, "$1"));
  }
}

TEST(DemoDay, ShownAtTheStartHourDuringPlayElseAtTenInTheMorning) {
  struct Case {
    int hour, minute, shownHour, shownMinute;
  };
  const Case cases[] = {{0, 10, 10, 0},  {6, 0, 10, 0},   {7, 59, 10, 0},  {8, 0, 8, 0},
                        {15, 0, 15, 0},  {20, 0, 20, 0},  {20, 1, 10, 0},  {22, 45, 10, 0},
                        {23, 59, 10, 0}};
  for (const Case& c : cases) {
    const LocalTime real{2026, 12, 16, c.hour, c.minute, 42, 3};
    const LocalTime shown = DemoPlayTime(real);
    EXPECT_EQ(FormatHHMM(shown), FormatHHMM(LocalTime{2026, 12, 16, c.shownHour, c.shownMinute}))
        << FormatHHMM(real);
    EXPECT_EQ(FormatDDMMYYYY(shown), "16/12/2026");  // the same day, never yesterday's
    EXPECT_EQ(IsDemoPlayHour(real), c.hour == c.shownHour && c.minute == c.shownMinute);
  }
}

TEST(DemoDay, ShiftedClockCarriesDatesAndWeekdays) {
  struct Case {
    LocalTime base;
    int offset;
    LocalTime expected;
  };
  const Case cases[] = {
      // From 23:59 on New Year's Eve (a Thursday) back to 10:00 that morning, and on.
      {{2026, 12, 31, 23, 59, 7, 4}, -839, {2026, 12, 31, 10, 0, 7, 4}},
      {{2026, 12, 31, 23, 59, 7, 4}, 1, {2027, 1, 1, 0, 0, 7, 5}},
      // Over the end of a February, leap and not.
      {{2028, 3, 1, 0, 10, 0, 3}, -20, {2028, 2, 29, 23, 50, 0, 2}},
      {{2026, 3, 1, 0, 10, 0, 0}, -20, {2026, 2, 28, 23, 50, 0, 6}},
      {{2026, 12, 16, 6, 0, 0, 3}, 240, {2026, 12, 16, 10, 0, 0, 3}},
  };
  for (const Case& c : cases) {
    CFixedClock base(c.base);
    const LocalTime t = CShiftedClock(base, c.offset).Now();
    SCOPED_TRACE(FormatDDMMYYYY(c.base) + " " + FormatHHMM(c.base));
    EXPECT_EQ(FormatDDMMYYYY(t) + " " + FormatHHMMSS(t),
              FormatDDMMYYYY(c.expected) + " " + FormatHHMMSS(c.expected));
    EXPECT_EQ(t.weekday, c.expected.weekday);
    EXPECT_EQ(MinutesBetween(c.base, t), c.offset);
  }
}

TEST_F(LiveDemo, TheDemoDataPassesTheRulesOfThePlayerSheet) {
  Import(At(10, 3));
  ASSERT_GT(doc->joueurs.size(), 0u);
  for (const auto& owned : doc->joueurs) {
    const CJoueur& j = *owned;
    SCOPED_TRACE(j.nom);
    EXPECT_TRUE(IsValidLicence(Federation::FFT, j.licence)) << j.licence;
    EXPECT_TRUE(CheckDate(j.dateNais).valid) << j.dateNais;
    for (const std::string* ranking : {&j.clastSimple, &j.clastDouble}) {
      if (!ranking->empty()) {
        EXPECT_GE(FindRanking(RankingsFFT(), *ranking), 0) << *ranking;
      }
    }
  }
}

TEST_F(LiveDemo, TheDeskMorningShowsEveryStateAndItsAlerts) {
  // At the hour of the report, and at night as the day shown then: no day long over, no
  // messages list full of RETARD lines, no court with two matches at once.
  for (const LocalTime& real : {At(19, 59), At(10, 3), At(7, 0), At(0, 10), At(6, 0),
                                At(15, 0), At(22, 45), At(23, 59)}) {
    SCOPED_TRACE(FormatHHMM(real));
    const LocalTime now = DemoPlayTime(real);
    Import(now);
    PlayDemoMorning(*doc, now);
    EXPECT_TRUE(doc->IsModified());
    // The prepared morning is where the desk starts, not desk work to undo.
    EXPECT_FALSE(doc->History().CanUndo());
    const std::string nowText = FormatHHMM(now);
    int closed = 0, inProgress = 0, waiting = 0, oneIn = 0, dueSoon = 0;
    std::set<std::string> arrivingFor;
    std::set<std::string> busyCourts;
    for (const auto& owned : doc->matches) {
      const CMatch& m = *owned;
      for (const std::string* t : {&m.heureArrivee1, &m.heureArrivee2, &m.heureLancement,
                                   &m.heureFin}) {
        EXPECT_LE(*t, nowText);  // nothing happened later than now
      }
      if (m.IsClosed()) ++closed;
      if (m.IsInProgress()) {
        ++inProgress;
        EXPECT_TRUE(busyCourts.insert(m.courtLancement).second) << m.courtLancement;
      }
      if (m.IsWaiting()) ++waiting;
      if (m.heureArrivee1.empty() != m.heureArrivee2.empty() && m.heureLancement.empty())
        ++oneIn;
      // Players come for the matches due next only.
      if ((!m.heureArrivee1.empty() || !m.heureArrivee2.empty()) && m.boite.heure > nowText)
        arrivingFor.insert(m.boite.heure);
      if (m.IsPlanned() && !m.boite.heure.empty() && m.boite.heure > nowText &&
          Minutes(m.boite.heure) - Minutes(nowText) <= 20)
        ++dueSoon;
      if (m.IsClosed() && m.boite.vainqueur != -1 && m.boite.score != "WO") {
        const CMatch* next = FindNextMatch(*doc, m);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->iJoueur1 == m.boite.vainqueur || next->iJoueur2 == m.boite.vainqueur);
      }
    }
    EXPECT_GE(closed, 3);  // two played and the walk-over of the file
    EXPECT_GE(inProgress, 2);
    EXPECT_GE(waiting, 2);
    EXPECT_GE(oneIn, 2);
    EXPECT_GE(dueSoon, 2);
    EXPECT_EQ(arrivingFor.size(), 1u);
    EXPECT_EQ(doc->matches.attente.size(), static_cast<std::size_t>(waiting));

    // The checks at that very minute: one late player, and a match that can be launched.
    screen.Reset();
    RunChecks(*doc, now, 1);
    int late = 0, canLaunch = 0;
    for (const auto& msg : screen.messages) {
      if (msg.text.rfind("RETARD", 0) == 0) ++late;
      if (msg.text.find("peut être lancé") != std::string::npos) ++canLaunch;
    }
    EXPECT_EQ(late, 1);
    EXPECT_EQ(canLaunch, 1);
  }
}
