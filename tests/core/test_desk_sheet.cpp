// The match sheet's validation and the 10-second checks, on a small day with a fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeskTestUtil.h"
#include "document/Desk.h"
#include "document/Ports.h"

using namespace tressil;

namespace {

// Each test builds its own matches on top of DeskTest's day; only four players are registered, so
// any other id (42 below) is a player the list does not know.
class SheetTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    // Players 10 and 11 play the sheet's match; 98 and 99 stand for players from elsewhere who
    // fill the next match's slots.
    for (std::int16_t id : {10, 11, 98, 99}) AddPlayer(id, "J" + std::to_string(id));
  }
  // Match 10-11 whose winner goes to the next match, played the same day.
  CMatch& MatchWithNext(CMatch& next) {
    // The link is the four fields of the next match's box (date, table, id, time) copied into
    // prochain; the tests that change or clear one of them expect FindNextMatch to find nothing.
    CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
    m.prochain.date = next.boite.date;
    m.prochain.iTableau = next.boite.iTableau;
    m.prochain.id = next.boite.id;
    m.prochain.heure = next.boite.heure;
    return m;
  }
};

// Starts from what OpenMatchSheet shows, so the sheet's other controls keep their values, then
// sets the result and resultEdited; without that flag, validation keeps the stored score and
// winner as they were.
MatchSheetValues Result(const CMatch& m, int winner, const std::string& score, bool wo = false,
                        bool ab = false, bool vd = false) {
  MatchSheetValues v = OpenMatchSheet(m);
  v.winner = winner;
  v.score = score;
  v.wo = wo;
  v.ab = ab;
  v.vd = vd;
  v.resultEdited = true;
  return v;
}

}  // namespace

TEST_F(SheetTest, ScoreAndWinnerAsTheSheetComposesThem) {
  struct Case {
    int winner;
    const char* typed;
    bool wo, ab, vd;
    const char* score;
    std::int16_t vainqueur;
  };
  // Winner 1 or 2 stores player 10 or 11, and 0 stores -1 with an empty score. AB adds " AB" to
  // the score typed, or to "0/0" when the field is empty. WO replaces any score. VD adds " VD"
  // even to nothing. "6463" is read as the sets "6/4 6/3", and extra spaces are dropped.
  const Case cases[] = {
      {1, "", false, true, false, "0/0 AB", 10},
      {1, "6/4 3/2", false, true, false, "6/4 3/2 AB", 10},
      {2, "6/4 6/4", true, false, false, "WO", 11},
      {2, "", true, false, false, "WO", 11},
      {1, "", false, false, true, " VD", 10},
      {1, "6/4 6/4", false, false, true, "6/4 6/4 VD", 10},
      {2, "6463", false, false, false, "6/4 6/3", 11},  // the score field's own rule
      {1, " 6/4  7/5 ", false, false, false, "6/4 7/5", 10},
      {0, "", false, false, false, "", -1},
  };
  // A fresh match for each case, so no earlier result or next-match link can leak in.
  for (const auto& c : cases) {
    CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
    ValidateMatchSheet(*doc, m, Result(m, c.winner, c.typed, c.wo, c.ab, c.vd));
    EXPECT_EQ(m.boite.score, c.score) << c.typed;
    EXPECT_EQ(m.boite.vainqueur, c.vainqueur) << c.typed;
  }
}

TEST_F(SheetTest, OpeningAndValidatingUntouchedKeepsTheResult) {
  struct Case {
    const char* stored;
    std::int16_t vainqueur;
    int winner;  // the box that opens checked
    const char* field;
    bool wo, ab, vd;
  };
  // The field opens with the stored score minus its AB or VD suffix, keeping the space before it
  // ("6/4 3/2 AB" opens as "6/4 3/2 "). A stored winner who is neither 10 nor 11 opens with no box
  // checked, even when a score is stored.
  const Case cases[] = {
      {"6/4 3/2 AB", 10, 1, "6/4 3/2 ", false, true, false},
      {"WO", 11, 2, "", true, false, false},
      {"6/4 6/4 VD", 11, 2, "6/4 6/4 ", false, false, true},
      {"64 64", 10, 1, "64 64", false, false, false},  // not rewritten unless edited
      {"6/4 6/4", -1, 0, "", false, false, false},     // a score without winner opens empty
      {"", 42, 0, "", false, false, false},            // a winner who is not in the match
  };
  for (const auto& c : cases) {
    CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
    m.boite.score = c.stored;
    m.boite.vainqueur = c.vainqueur;
    m.heureFin = "11:30";
    m.boite.note = "balles neuves";
    const MatchSheetValues v = OpenMatchSheet(m);
    EXPECT_EQ(v.winner, c.winner) << c.stored;
    EXPECT_EQ(v.score, c.field) << c.stored;
    EXPECT_EQ(v.wo, c.wo) << c.stored;
    EXPECT_EQ(v.ab, c.ab) << c.stored;
    EXPECT_EQ(v.vd, c.vd) << c.stored;
    EXPECT_FALSE(v.resultEdited);
    EXPECT_EQ(v.heureFin, "11:30");
    EXPECT_EQ(v.note, "balles neuves");
    // Cleared first, so the check below shows that validating marks the document modified even
    // when nothing is changed.
    doc->SetModifiedFlag(false);
    ValidateMatchSheet(*doc, m, v);
    // With resultEdited false, the stored text is kept as it is: "64 64" is not rewritten and the
    // outside winner 42 stays.
    EXPECT_EQ(m.boite.score, c.stored);
    EXPECT_EQ(m.boite.vainqueur, c.vainqueur);
    EXPECT_EQ(m.heureFin, "11:30");
    EXPECT_EQ(m.boite.note, "balles neuves");
    EXPECT_TRUE(doc->IsModified());
  }
  // Edited, the same retirement is stored again through the field's rule.
  CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
  m.boite.score = "6/4 3/2 AB";
  m.boite.vainqueur = 10;
  MatchSheetValues v = OpenMatchSheet(m);
  v.resultEdited = true;
  // The field "6/4 3/2 " with ab set composes back to exactly "6/4 3/2 AB", so the trailing space
  // is not doubled.
  ValidateMatchSheet(*doc, m, v);
  EXPECT_EQ(m.boite.score, "6/4 3/2 AB");
}

// Position 0 means not in the waiting list, and 1 means first in it.
TEST_F(SheetTest, TheSheetWritesItsControlsAndUpdatesTheWaitingList) {
  CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
  MatchSheetValues v = OpenMatchSheet(m);
  v.heureArrivee1 = "09:40";
  v.heureArrivee2 = "09:45";
  v.bPrevenu = true;
  v.note = "terrain 3 humide";
  // Both arrival times and no launch time put the match in the waiting list.
  ValidateMatchSheet(*doc, m, v);
  EXPECT_EQ(doc->matches.attente.GetPosition(&m), 1u);
  EXPECT_EQ(m.boite.bPrevenu, 1);
  EXPECT_EQ(m.boite.note, "terrain 3 humide");
  v.heureLancement = "10:05";
  v.courtLancement = "Court 2";
  // A launch time takes it out again.
  ValidateMatchSheet(*doc, m, v);
  EXPECT_EQ(doc->matches.attente.GetPosition(&m), 0u);
  EXPECT_EQ(m.courtLancement, "Court 2");
  v.heureLancement.clear();
  v.bReporte = true;
  // Postponed with the launch cleared: the match stays out of the list and counts as closed.
  ValidateMatchSheet(*doc, m, v);
  EXPECT_EQ(m.bReporte, 1);
  EXPECT_EQ(doc->matches.attente.GetPosition(&m), 0u);
  EXPECT_TRUE(m.IsClosed());
}

TEST_F(SheetTest, TheWinnerIsCarriedIntoTheNextMatch) {
  // Match 10-11 into a next match whose players arrived at 13:00 (slot 1) and 13:10
  // (slot 2) and were both told by answering machine (2); the sheet says "told" (1).
  // 98 and 99 play elsewhere.
  struct Case {
    const char* name;
    std::int16_t next1, next2;  // the next match's players before
    int winner;
    bool vd;
    std::int16_t after1, after2;
    const char* arrivee1;
    const char* arrivee2;
    std::int16_t prevenu1, prevenu2;
  };
  // The carried player's slot gets the sheet's value 1 and the other slot keeps 2, hence 2,1 when
  // he lands in slot 2. In the move case, 10 goes from slot 2 to slot 1 with his 13:10 arrival and
  // slot 2 is emptied; a replaced loser's arrival is not given to the winner.
  const Case cases[] = {
      {"empty: slot 1", -1, -1, 1, false, 10, -1, "", "", 1, 2},
      {"vd carries the loser", -1, -1, 1, true, 11, -1, "", "", 1, 2},
      {"vd, winner 2", -1, -1, 2, true, 10, -1, "", "", 1, 2},
      {"carried in slot 1 stays", 10, 99, 1, false, 10, 99, "13:00", "13:10", 1, 2},
      {"carried in slot 2 moves to the free slot 1 with his arrival", -1, 10, 1, false, 10, -1,
       "13:10", "", 1, 2},
      {"carried in slot 2 behind another stays", 99, 10, 1, false, 99, 10, "13:00", "13:10", 2,
       1},
      {"loser in slot 1 replaced", 11, 99, 1, false, 10, 99, "", "13:10", 1, 2},
      {"loser in slot 2 taken out, carried in slot 1", -1, 11, 1, false, 10, -1, "", "", 1, 2},
      {"loser in slot 2 behind another replaced", 99, 11, 1, false, 99, 10, "13:00", "", 2, 1},
      {"loser and carried: carried in slot 1", 11, 10, 1, false, 10, -1, "13:10", "", 1, 2},
      {"another in slot 1: slot 2", 99, -1, 2, false, 99, 11, "13:00", "", 2, 1},
      {"another in slot 2: slot 1", -1, 99, 2, false, 11, 99, "", "13:10", 1, 2},
      {"both taken by others: left alone", 99, 98, 1, false, 99, 98, "13:00", "13:10", 2, 2},
      {"no winner takes them out", 10, 99, 0, false, -1, 99, "", "13:10", 2, 2},
  };
  for (const auto& c : cases) {
    // Arrival times only on occupied slots; Update puts the starting state into the waiting list
    // before the sheet acts on it.
    CMatch& next = AddMatch("14:00", "Court 2", c.next1, c.next2);
    if (c.next1 != -1) next.heureArrivee1 = "13:00";
    if (c.next2 != -1) next.heureArrivee2 = "13:10";
    next.boite.bPrevenu1 = next.boite.bPrevenu2 = 2;
    doc->matches.attente.Update(&next);
    CMatch& m = MatchWithNext(next);
    // bPrevenu true is the "told" (1) that the carried player's slot should show afterwards.
    MatchSheetValues v = Result(m, c.winner, "6/4 6/4", false, false, c.vd);
    v.bPrevenu = true;
    ValidateMatchSheet(*doc, m, v);
    EXPECT_EQ(next.iJoueur1, c.after1) << c.name;
    EXPECT_EQ(next.iJoueur2, c.after2) << c.name;
    EXPECT_EQ(next.heureArrivee1, c.arrivee1) << c.name;
    EXPECT_EQ(next.heureArrivee2, c.arrivee2) << c.name;
    EXPECT_EQ(next.boite.bPrevenu1, c.prevenu1) << c.name;
    EXPECT_EQ(next.boite.bPrevenu2, c.prevenu2) << c.name;
    // After each case the waiting list must agree with IsWaiting, and the shown name must be
    // refreshed from the player list for whoever now sits in slot 1.
    EXPECT_EQ(doc->matches.attente.GetPosition(&next) != 0, next.IsWaiting()) << c.name;
    EXPECT_EQ(next.nomJoueur1, doc->joueurs.GetPlayerName(next.iJoueur1, true)) << c.name;
    EXPECT_TRUE(screen.messages.empty()) << c.name;
  }
}

TEST_F(SheetTest, ALatePlayerMovedToSlot1StaysAlerted) {
  // The late alert already given him goes with him: no second RETARD line.
  CMatch& next = AddMatch("14:00", "Court 2", -1, 10);
  // The flag sits on slot 2, where 10 starts; it must move with him to slot 1 and be cleared in
  // slot 2.
  next.bAlerteRetard2 = true;
  CMatch& m = MatchWithNext(next);
  ValidateMatchSheet(*doc, m, Result(m, 1, "6/4 6/4"));
  EXPECT_EQ(next.iJoueur1, 10);
  EXPECT_TRUE(next.bAlerteRetard1);
  EXPECT_FALSE(next.bAlerteRetard2);
  // A started next match with the carried player in slot 2 would change: left as it was.
  CMatch& started = AddMatch("14:00", "Court 3", -1, 10);
  started.heureLancement = "13:55";
  CMatch& m2 = MatchWithNext(started);
  ValidateMatchSheet(*doc, m2, Result(m2, 1, "6/4 6/4"));
  EXPECT_EQ(started.iJoueur1, -1);
  EXPECT_EQ(started.iJoueur2, 10);
  EXPECT_EQ(screen.messages.size(), 1u);
}

TEST_F(SheetTest, UntickingTheWinnerTakesThePlayersOutAgain) {
  CMatch& next = AddMatch("14:00", "Court 2", -1, 99);
  CMatch& m = MatchWithNext(next);
  ValidateMatchSheet(*doc, m, Result(m, 1, "6/4 6/4"));
  ASSERT_EQ(next.iJoueur1, 10);
  MatchSheetValues v = OpenMatchSheet(m);
  EXPECT_EQ(v.winner, 1);
  // Unticking needs a cleared score and resultEdited, or the stored result would be kept.
  v.winner = 0;
  v.score.clear();
  v.resultEdited = true;
  ValidateMatchSheet(*doc, m, v);
  EXPECT_EQ(m.boite.vainqueur, -1);
  EXPECT_EQ(m.boite.score, "");
  // The 10 carried earlier leaves slot 1; 99 keeps slot 2.
  EXPECT_EQ(next.iJoueur1, -1);
  EXPECT_EQ(next.iJoueur2, 99);
}

TEST_F(SheetTest, NextMatchesThatAreNotToBeTouched) {
  // Another day, a box pointing at the match itself, an unknown box: nothing carried.
  {
    CMatch& next = AddMatch("14:00", "Court 2", -1, -1);
    CMatch& m = MatchWithNext(next);
    // A date other than the next match's date: no link.
    m.prochain.date = "13/07/2010";
    EXPECT_EQ(FindNextMatch(*doc, m), nullptr);
    ValidateMatchSheet(*doc, m, Result(m, 1, "6/4 6/4"));
    EXPECT_EQ(next.iJoueur1, -1);
  }
  {
    CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
    // prochain copied from its own box points at the match itself; the match is never its own
    // next, so its players stay 10 and 11.
    m.prochain = m.boite;
    EXPECT_EQ(FindNextMatch(*doc, m), nullptr);
    ValidateMatchSheet(*doc, m, Result(m, 1, "6/4 6/4"));
    EXPECT_EQ(m.iJoueur1, 10);
    EXPECT_EQ(m.iJoueur2, 11);
  }
  {
    CMatch& next = AddMatch("14:00", "Court 2", -1, -1);
    CMatch& m = MatchWithNext(next);
    // With both dates cleared, the equal empty fields still make no link.
    m.prochain.date.clear();
    next.boite.date.clear();
    EXPECT_EQ(FindNextMatch(*doc, m), nullptr);
  }
  // A next match launched or closed is left as it is, with a warning.
  for (int closed = 0; closed < 2; ++closed) {
    screen.Reset();
    CMatch& next = AddMatch("14:00", "Court 2", 98, -1);
    if (closed)
      next.boite.score = "WO";
    else
      next.heureLancement = "13:55";
    CMatch& m = MatchWithNext(next);
    ASSERT_EQ(FindNextMatch(*doc, m), &next);
    ValidateMatchSheet(*doc, m, Result(m, 1, "6/4 6/4"));
    EXPECT_EQ(m.boite.vainqueur, 10);  // the sheet itself is written
    EXPECT_EQ(next.iJoueur1, 98);
    EXPECT_EQ(next.iJoueur2, -1);
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].icon, ICON_WARNING);
    // The warning names the player who keeps the next match's slot.
    EXPECT_NE(screen.messages[0].text.find("J98 Jean"), std::string::npos);
    // Nothing to change there: no warning.
    screen.Reset();
    // With 10 already in slot 2, an untouched sheet has nothing to carry, so no warning is posted.
    next.iJoueur2 = 10;
    next.boite.bPrevenu2 = 0;
    ValidateMatchSheet(*doc, m, OpenMatchSheet(m));
    EXPECT_TRUE(screen.messages.empty());
  }
}

// --- The 10-second checks -----------------------------------------------------------------

namespace {

class ChecksTest : public SheetTest {
 protected:
  // The texts posted by one check at that time, all with the exclamation icon.
  std::vector<std::string> Check(const std::string& hhmm, int threshold = 1) {
    // Moves the fixed clock, forgets earlier messages and runs one round of checks with the given
    // threshold in minutes.
    SetTime(hhmm);
    screen.Reset();
    doc->SetModifiedFlag(false);  // names as the desk has them
    RunChecks(*doc, Now(), threshold);
    std::vector<std::string> texts;
    for (const auto& msg : screen.messages) {
      EXPECT_EQ(msg.icon, ICON_WARNING);
      texts.push_back(msg.text);
    }
    return texts;
  }
  using Texts = std::vector<std::string>;
};

}  // namespace

TEST_F(ChecksTest, LatePlayers) {
  // Player 11 has arrived and 10 has not, so only 10 can be late.
  CMatch& m = AddMatch("10:00", "Court 1", 10, 11);
  m.heureArrivee2 = "09:50";
  const std::string late = "RETARD d'un joueur\tJ10 Jean  convocation pour 10:00";
  // Threshold 1: not late at the planned minute 10:00, late at 10:01, and alerted only once.
  EXPECT_EQ(Check("09:59"), Texts{});
  EXPECT_EQ(Check("10:00"), Texts{});
  EXPECT_EQ(Check("10:01"), Texts{late});
  EXPECT_EQ(Check("10:02"), Texts{});  // once
  // Threshold 0: late as soon as the planned minute starts; launched still counts.
  CMatch& m2 = AddMatch("11:00", "Court 2", 98, 99);
  m2.heureLancement = "10:58";
  m2.heureArrivee1 = "10:55";
  EXPECT_EQ(Check("10:59", 0), Texts{});
  EXPECT_EQ(Check("11:00", 0), Texts{"RETARD d'un joueur\tJ99 Jean  convocation pour 11:00"});
}

TEST_F(ChecksTest, NoLateAlertWithoutAPlannedTimeAWinnerOrAPlayer) {
  // No alert for: an empty time, "1O:00" with a letter, 25:00, no players, a postponed match, a
  // match with a winner, and a player the list does not know.
  AddMatch("", "Court 1", 10, -1);
  AddMatch("1O:00", "Court 1", 10, -1);
  AddMatch("25:00", "Court 1", 10, -1);
  AddMatch("09:00", "Court 1", -1, -1);
  AddMatch("09:00", "Court 1", 10, 11).bReporte = 1;
  AddMatch("09:00", "Court 1", 10, 11).boite.vainqueur = 11;
  AddMatch("09:00", "Court 1", 42, -1);  // not in the list: no name
  EXPECT_EQ(Check("23:59"), Texts{});
}

TEST_F(ChecksTest, AnotherDayRaisesNothingAndSetsNoCertificate) {
  AddMatch("10:00", "Court 1", 10, 11);
  // A tournament date other than the clock's day: no alert and no certificate change.
  doc->tournoi.date = "Mardi 13/07/2010";
  EXPECT_EQ(Check("12:00"), Texts{});
  EXPECT_EQ(doc->joueurs.FindById(10)->bCertificat, 0);
  doc->tournoi.date = "Lundi 12/07/2010";
  // On the clock's day the same 10:00 match, with neither player arrived, raises two alerts.
  EXPECT_EQ(Check("12:00").size(), 2u);
}

TEST_F(ChecksTest, CertificatesOfPlayersWhoDoNotEnterHere) {
  CMatch& m = AddMatch("20:00", "Court 1", 10, 11);
  // Player 10 enters elsewhere, so only 11 gets the certificate, ten hours before the match.
  m.bEntrant1 = 1;
  Check("10:00");
  EXPECT_EQ(doc->joueurs.FindById(10)->bCertificat, 0);
  EXPECT_EQ(doc->joueurs.FindById(11)->bCertificat, 1);
}

TEST_F(ChecksTest, OnlyTheFirstWaitingMatchMayBeLaunched) {
  CMatch& a = AddMatch("11:00", "Court 1", 10, 11);
  CMatch& b = AddMatch("11:00", "Court 2", 98, 99);
  // b's players both arrive before a's, so b is first in the waiting list.
  SetTime("10:05");
  ToggleArrival(*doc, b, 1);
  ToggleArrival(*doc, b, 2);
  SetTime("10:06");
  ToggleArrival(*doc, a, 1);
  ToggleArrival(*doc, a, 2);
  const std::string canB = "Le match de 11:00\t\tJ98 Jean - J99 Jean peut être lancé";
  const std::string canA = "Le match de 11:00\t\tJ10 Jean - J11 Jean peut être lancé";
  // At the minute of the arrival nothing is raised; the alert for b comes at the next minute's
  // check, and only once.
  EXPECT_EQ(Check("10:05"), Texts{});
  EXPECT_EQ(Check("10:06"), Texts{canB});
  EXPECT_EQ(Check("10:07"), Texts{});  // once
  // Launched, b leaves the list; a is first and is announced.
  LaunchMatch(*doc, b);
  EXPECT_EQ(Check("10:08"), Texts{canA});
  // A cancelled launch arms the alert again.
  CancelLaunch(*doc, b);
  LaunchMatch(*doc, a);
  EXPECT_EQ(Check("10:09"), Texts{canB});
}

TEST_F(ChecksTest, NoLaunchAlertWhileEveryPlannedCourtIsBusy) {
  // Two courts planned (Court 1 twice, Court 3), both in progress.
  CMatch& busy = AddMatch("09:00", "Court 1", 98, 99);
  busy.heureArrivee1 = busy.heureArrivee2 = busy.heureLancement = "09:00";
  AddMatch("09:00", "Court 3", -1, -1).heureLancement = "09:00";
  CMatch& w = AddMatch("09:00", "Court 1", 10, 11);
  w.heureArrivee1 = w.heureArrivee2 = "09:00";
  doc->matches.attente.Update(&w);
  EXPECT_EQ(Check("10:00"), Texts{});
  // A score on matches[1] closes it, freeing a planned court, so w can be announced.
  doc->matches[1].boite.score = "6/1 6/1";
  EXPECT_EQ(Check("10:00"), Texts{"Le match de 09:00\t\tJ10 Jean - J11 Jean peut être lancé"});
}

TEST_F(ChecksTest, ADayWithoutCourts) {
  doc->tournoi.courts.clear();
  CMatch& w = AddMatch("09:00", "Court 1", 10, 11);
  w.heureArrivee1 = w.heureArrivee2 = "09:00";
  doc->matches.attente.Update(&w);
  // No planned court: no launch alert; the late rule still runs.
  AddMatch("09:00", "", 98, -1);
  EXPECT_EQ(Check("10:00"), Texts{"RETARD d'un joueur\tJ98 Jean  convocation pour 09:00"});
}

TEST_F(SheetTest, AStoredWinnerFromOutsideTheMatchIsNotCarried) {
  // Opened and validated untouched: the next match keeps the players it had.
  CMatch& next = AddMatch("14:00", "Court 2", 10, 99);
  CMatch& m = MatchWithNext(next);
  // Opened and validated untouched, the stored 42 is kept and the next match keeps 10 and 99 in
  // their slots.
  m.boite.vainqueur = 42;
  ValidateMatchSheet(*doc, m, OpenMatchSheet(m));
  EXPECT_EQ(m.boite.vainqueur, 42);
  EXPECT_EQ(next.iJoueur1, 10);
  EXPECT_EQ(next.iJoueur2, 99);
  // Once the desk decides, the rule applies.
  ValidateMatchSheet(*doc, m, Result(m, 2, "6/4 6/4"));
  EXPECT_EQ(next.iJoueur1, 11);
  EXPECT_EQ(next.iJoueur2, 99);
  EXPECT_EQ(next.heureArrivee1, "");
}
