// The desk's work on a small day with a fixed clock: arrivals, launches, the waiting list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeskTestUtil.h"
#include "document/Desk.h"

using namespace tressil;

namespace {

// Indexes of the matches in the waiting list, in its order.
std::vector<int> Waiting(const CTressilDoc& doc) {
  std::vector<int> out;
  for (const CMatch* m : doc.matches.attente)
    out.push_back(static_cast<int>(doc.matches.IndexOf(m)));
  return out;
}

}  // namespace

TEST_F(DeskTest, WaitingListFollowsArrivalsLaunchesAndCancels) {
  // Four matches with both players; each step is (time, action, match) and the waiting
  // list expected after it.
  for (int i = 0; i < 4; ++i) AddMatch("10:00", "Court 1", 10 + 2 * i, 11 + 2 * i);
  enum Action { Arrive1, Arrive2, Launch, Cancel };
  struct Step {
    const char* at;
    Action action;
    int match;
    std::vector<int> waiting;
  };
  const Step steps[] = {
      {"09:40", Arrive1, 0, {}},
      {"09:50", Arrive2, 0, {0}},
      {"09:45", Arrive1, 1, {0}},
      {"09:45", Arrive2, 1, {1, 0}},   // later arrival 09:45 goes before 09:50
      {"09:50", Arrive1, 2, {1, 0}},
      {"09:50", Arrive2, 2, {1, 0, 2}},  // tie with match 0: entry order
      {"09:55", Arrive1, 3, {1, 0, 2}},
      {"09:30", Arrive2, 3, {1, 0, 2, 3}},  // key is the later one, 09:55
      {"10:00", Arrive1, 0, {1, 2, 3}},     // untick takes it out
      {"10:02", Arrive1, 0, {1, 2, 3, 0}},  // back in with its new key 10:02
      {"10:03", Launch, 1, {2, 3, 0}},
      {"10:04", Launch, 2, {3, 0}},
      {"10:05", Cancel, 1, {1, 3, 0}},  // back in with its key 09:45
  };
  for (const auto& s : steps) {
    SetTime(s.at);
    CMatch& m = doc->matches[s.match];
    doc->SetModifiedFlag(false);
    bool done = false;
    switch (s.action) {
      case Arrive1: done = ToggleArrival(*doc, m, 1); break;
      case Arrive2: done = ToggleArrival(*doc, m, 2); break;
      case Launch: done = LaunchMatch(*doc, m); break;
      case Cancel: done = CancelLaunch(*doc, m); break;
    }
    EXPECT_TRUE(done) << s.at;
    EXPECT_TRUE(doc->IsModified()) << s.at;
    EXPECT_EQ(Waiting(*doc), s.waiting) << s.at << " match " << s.match;
  }
  EXPECT_EQ(doc->matches[0].heureArrivee1, "10:02");
  EXPECT_EQ(doc->matches[1].heureLancement, "");
  EXPECT_EQ(doc->matches[2].heureLancement, "10:04");
  EXPECT_EQ(doc->matches[2].courtLancement, "Court 1");
}

TEST_F(DeskTest, ArrivalActsOnlyOnASlotThatHoldsAPlayer) {
  CMatch& m = AddMatch("10:00", "Court 1", 10, -1);
  AddPlayer(10, "DURAND", 0.0f);
  doc->SetModifiedFlag(false);
  EXPECT_FALSE(ToggleArrival(*doc, m, 2));
  EXPECT_FALSE(ToggleArrival(*doc, m, 0));
  EXPECT_FALSE(ToggleArrival(*doc, m, 3));
  EXPECT_EQ(m.heureArrivee2, "");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(ToggleArrival(*doc, m, 1));
  EXPECT_EQ(m.heureArrivee1, "10:01");
  EXPECT_EQ(m.nomJoueur1, "DURAND Jean");  // names refreshed by the modified flag
}

TEST_F(DeskTest, PlayerSheetBeforeTheArrival) {
  AddPlayer(10, "DURAND", 0.0f);
  AddPlayer(11, "MARTIN", 12.5f);
  struct Case {
    std::int16_t id;
    bool entrant;
    const char* arrived;
    bool sheet;
  };
  const Case cases[] = {
      {10, false, "", false},      // nothing owed, no entry here
      {10, true, "", true},        // enters the draw here, balance 0
      {11, false, "", true},       // owes money
      {11, true, "09:50", false},  // already arrived: unticking asks nothing
      {42, false, "", false},      // missing from the list owes nothing
      {42, true, "", true},
      {-1, true, "", false},  // no player
  };
  for (const auto& c : cases) {
    CMatch m;
    m.iJoueur2 = c.id;
    m.bEntrant2 = c.entrant;
    m.heureArrivee2 = c.arrived;
    EXPECT_EQ(ArrivalNeedsPlayerSheet(*doc, m, 2), c.sheet) << c.id << " " << c.entrant;
    EXPECT_FALSE(ArrivalNeedsPlayerSheet(*doc, m, 1));  // slot 1 empty
  }
}

TEST_F(DeskTest, LaunchesAndCancels) {
  CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
  m.bAlerteLancement = true;
  SetTime("10:05");
  ASSERT_TRUE(LaunchMatch(*doc, m, "Court 3"));
  EXPECT_EQ(m.heureLancement, "10:05");
  EXPECT_EQ(m.courtLancement, "Court 3");
  EXPECT_FALSE(m.bAlerteLancement);

  // "Autre court": a match in progress keeps its time; the day is marked modified and
  // the waiting list updated even if the sheet is then cancelled.
  doc->SetModifiedFlag(false);
  SetTime("10:20");
  ASSERT_TRUE(LaunchForSheet(*doc, m));
  EXPECT_EQ(m.heureLancement, "10:05");
  EXPECT_EQ(m.courtLancement, "Court 3");
  EXPECT_TRUE(doc->IsModified());

  ASSERT_TRUE(CancelLaunch(*doc, m));
  EXPECT_EQ(m.heureLancement, "");
  EXPECT_EQ(m.courtLancement, "");
  EXPECT_FALSE(CancelLaunch(*doc, m));  // not in progress any more

  // A waiting match launched for the sheet is stamped and leaves the waiting list.
  m.heureArrivee1 = "09:50";
  m.heureArrivee2 = "09:55";
  doc->matches.attente.Update(&m);
  ASSERT_EQ(doc->matches.attente.GetPosition(&m), 1u);
  doc->SetModifiedFlag(false);
  ASSERT_TRUE(LaunchForSheet(*doc, m));
  EXPECT_EQ(m.heureLancement, "10:20");
  EXPECT_EQ(m.courtLancement, "");  // chosen in the sheet
  EXPECT_EQ(doc->matches.attente.GetPosition(&m), 0u);
  EXPECT_TRUE(doc->IsModified());

  // The planned court.
  ASSERT_TRUE(CancelLaunch(*doc, m));
  EXPECT_EQ(doc->matches.attente.GetPosition(&m), 1u);
  ASSERT_TRUE(LaunchMatch(*doc, m));
  EXPECT_EQ(m.courtLancement, "Court 1");
}

TEST_F(DeskTest, AClosedMatchCannotBeLaunchedOrCancelled) {
  struct Case {
    const char* score;
    std::int16_t vainqueur;
    int reporte;
  };
  const Case cases[] = {{"6/4 6/4", -1, 0}, {"", 10, 0}, {"", -1, 1}};
  for (const auto& c : cases) {
    CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
    m.heureLancement = "09:30";
    m.courtLancement = "Court 2";
    m.boite.score = c.score;
    m.boite.vainqueur = c.vainqueur;
    m.bReporte = c.reporte;
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(LaunchMatch(*doc, m));
    EXPECT_FALSE(LaunchMatch(*doc, m, "Court 3"));
    EXPECT_FALSE(LaunchForSheet(*doc, m));
    EXPECT_FALSE(CancelLaunch(*doc, m));
    EXPECT_EQ(m.heureLancement, "09:30");
    EXPECT_EQ(m.courtLancement, "Court 2");
    EXPECT_FALSE(doc->IsModified());
  }
}
