// What players write through the court board: bodies, the code of the day, the limits per
// address, and the proposals the desk confirms or refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "DeskTestUtil.h"
#include "board/PlayerWrites.h"
#include "document/Desk.h"
#include "document/DeskAction.h"
#include "document/DayLock.h"
#include "document/DeskData.h"
#include "document/PlayerDesk.h"
#include "document/Proposals.h"

using namespace tressil;

TEST(PlayerWriteBody, AcceptsWhatThePageSendsAndRefusesAnythingElseWithItsStatus) {
  struct Case {
    PlayerWriteKind kind;
    std::string body;
    int status;             // 0 taken
    const char* reasonHas;  // part of the reason
  };
  const auto A = PlayerWriteKind::Arrival;
  const auto R = PlayerWriteKind::Result;
  const Case cases[] = {
      {A, R"({"joueur": 12, "code": "4821"})", 0, ""},
      {A, R"({"joueur": 12, "code": "482199", "extra": [1,2]})", 0, ""},
      {R, R"({"match": "1.5.3", "vainqueur": 2, "score": "6/4 6/4", "code": "4821", "version": 7})", 0, ""},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "6464", "code": "4821", "version": 0})", 0, ""},
      {A, "", 400, "JSON"},
      {A, "joueur=12&code=4821", 400, "JSON"},
      {A, R"([{"joueur": 12, "code": "4821"}])", 400, "objet"},
      {A, R"({"joueur": 12, "code": "4821")", 400, "JSON"},
      {A, R"({"code": "4821"})", 400, "joueur"},
      {A, R"({"joueur": 12})", 400, "code"},
      {A, R"({"joueur": "12", "code": "4821"})", 400, "joueur"},
      {A, R"({"joueur": 12.5, "code": "4821"})", 400, "joueur"},
      {A, R"({"joueur": -1, "code": "4821"})", 400, "joueur"},
      {A, R"({"joueur": 70000, "code": "4821"})", 400, "joueur"},
      {A, R"({"joueur": 18446744073709551615, "code": "4821"})", 400, "joueur"},
      {A, R"({"joueur": 12, "code": 4821})", 400, "code"},
      {A, R"({"joueur": 12, "code": "482"})", 400, "code"},
      {A, R"({"joueur": 12, "code": "4821234"})", 400, "code"},
      {A, R"({"joueur": 12, "code": "48a1"})", 400, "code"},
      {R, R"({"match": 3, "vainqueur": 2, "score": "6/4", "code": "4821", "version": 7})", 400, "match"},
      {R, R"({"match": "1.5", "vainqueur": 2, "score": "6/4", "code": "4821", "version": 7})", 400, "match"},
      {R, R"({"match": "1.5.3", "vainqueur": 3, "score": "6/4", "code": "4821", "version": 7})", 400, "vainqueur"},
      {R, R"({"match": "1.5.3", "vainqueur": 0, "score": "6/4", "code": "4821", "version": 7})", 400, "vainqueur"},
      {R, R"({"match": "1.5.3", "score": "6/4", "code": "4821", "version": 7})", 400, "vainqueur"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "code": "4821", "version": 7})", 400, "score"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "", "code": "4821", "version": 7})", 400, "score"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "6-4", "code": "4821", "version": 7})", 400, "score"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "6/4 <b>", "code": "4821", "version": 7})", 400, "score"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "6/4 6/4 6/4 6/4 6/4 6/4 6/4 6/4", "code": "4821", "version": 7})", 400, "score"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "6/4", "code": "4821"})", 400, "version"},
      {R, R"({"match": "1.5.3", "vainqueur": 1, "score": "6/4", "code": "4821", "version": -3})", 400, "version"},
      {A, "{\"joueur\": 12, \"code\": \"4821\", \"x\": \"" + std::string(2100, 'a') + "\"}", 413, "2 Ko"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 120));
    PlayerWrite w;
    const WriteVerdict v = ParsePlayerWrite(c.kind, c.body, &w);
    EXPECT_EQ(v.status, c.status) << v.reason;
    EXPECT_NE(v.reason.find(c.reasonHas), std::string::npos) << v.reason;
  }
  PlayerWrite w;
  ASSERT_TRUE(ParsePlayerWrite(R, cases[2].body, &w).Ok());
  EXPECT_EQ(FormatMatchKey(w.match), "1.5.3");
  EXPECT_EQ(w.winner, 2);
  EXPECT_EQ(w.score, "6/4 6/4");
  EXPECT_EQ(w.code, "4821");
  EXPECT_EQ(w.version, 7u);
  ASSERT_TRUE(ParsePlayerWrite(A, cases[0].body, &w).Ok());
  EXPECT_EQ(w.player, 12);
}

TEST(DayCode, IsFourToSixDigitsNewEachTimeAndComparedWhole) {
  std::set<std::string> seen;
  for (int digits : {2, 4, 5, 6, 9}) {
    const std::string code = NewDayCode(digits);
    EXPECT_TRUE(IsDayCode(code)) << code;
    EXPECT_EQ(code.size(), static_cast<std::size_t>(std::clamp(digits, 4, 6)));
  }
  for (int i = 0; i < 50; ++i) seen.insert(NewDayCode(6));
  EXPECT_GT(seen.size(), 45u);  // a million codes: fifty draws hardly ever repeat
  EXPECT_TRUE(SameCode("4821", "4821"));
  for (const char* wrong : {"4820", "0821", "482", "48210", "", "4821 "})
    EXPECT_FALSE(SameCode("4821", wrong)) << wrong;
  EXPECT_FALSE(SameCode("", ""));  // no code set: nothing matches
}

TEST(WriteLimiter, ShutsAnAddressOutAfterFiveWrongCodesAndCountsWritesPerMinute) {
  using namespace std::chrono;
  CWriteLimiter limiter;
  const auto t0 = steady_clock::time_point{} + hours(1);
  // Four wrong codes spread over more than ten minutes never shut anyone out.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(limiter.WrongCode("10.0.0.1", t0 + minutes(3) * i));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(limiter.WrongCode("10.0.0.2", t0 + seconds(i)));
  EXPECT_TRUE(limiter.WrongCode("10.0.0.2", t0 + seconds(9 * 60)));
  EXPECT_EQ(limiter.Admit("10.0.0.2", t0 + seconds(9 * 60 + 1)).status, 429);
  EXPECT_EQ(limiter.Admit("10.0.0.2", t0 + seconds(19 * 60 - 1)).status, 429);
  EXPECT_TRUE(limiter.Admit("10.0.0.2", t0 + seconds(19 * 60)).Ok());
  EXPECT_TRUE(limiter.Admit("10.0.0.3", t0 + seconds(9 * 60 + 1)).Ok());  // others go on

  // Twenty writes a minute, then 429 until the first of them is a minute old.
  const auto t1 = t0 + hours(1);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(limiter.Admit("10.0.0.4", t1 + seconds(i)).Ok()) << i;
  EXPECT_EQ(limiter.Admit("10.0.0.4", t1 + seconds(30)).status, 429);
  EXPECT_TRUE(limiter.Admit("10.0.0.5", t1 + seconds(30)).Ok());
  EXPECT_TRUE(limiter.Admit("10.0.0.4", t1 + seconds(60)).Ok());
  EXPECT_EQ(limiter.Admit("10.0.0.4", t1 + seconds(60)).status, 429);
}

class ProposalTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    AddPlayer(1, "MARTIN").bCertificat = 1;
    AddPlayer(2, "DURAND", 12.0f).bCertificat = 1;
    AddPlayer(3, "PETIT");  // no certificate
    AddPlayer(4, "ROBERT").bCertificat = 1;
    AddMatch("09:00", "Court 1", 1, 2);  // 0.0.1
    AddMatch("10:00", "Court 2", 3, 4);  // 0.0.2
    AddMatch("11:00", "Court 1", 1, 4);  // 0.0.3
    doc->ClearHistory();
  }
  PlayerWrite Arrival(std::int16_t player) {
    PlayerWrite w;
    w.player = player;
    return w;
  }
  PlayerWrite Result(const char* key, int winner, const char* score) {
    PlayerWrite w;
    w.kind = PlayerWriteKind::Result;
    w.match = *ParseMatchKey(key);
    w.winner = winner;
    w.score = score;
    return w;
  }
  CMatch& M(const char* key) { return *doc->matches.FindByKey(*ParseMatchKey(key)); }
  CProposals proposals;
};

TEST_F(ProposalTest, AnArrivalIsForThePlayersNextMatchAndSaysWhoMustSeeTheDesk) {
  struct Case {
    std::int16_t player;
    int status;
    const char* match;
    int slot;
    bool office;
  };
  const Case cases[] = {
      {1, 202, "0.0.1", 1, false},
      {2, 202, "0.0.1", 2, true},   // money due
      {3, 202, "0.0.2", 1, true},   // no certificate
      {4, 202, "0.0.2", 2, false},
      {9, 409, "", 0, false},       // not in the day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    const ProposalReceipt r = proposals.Receive(*doc, Arrival(c.player), "10.0.0.7", "09:02");
    EXPECT_EQ(r.status, c.status) << r.reason;
    EXPECT_EQ(r.office, c.office);
    if (c.status != 202) continue;
    const Proposal* p = proposals.Find(r.id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FormatMatchKey(p->match), c.match);
    EXPECT_EQ(p->slot, c.slot);
    EXPECT_EQ(p->time, "09:02");
  }
  // The same arrival twice is one proposal; nothing of the day changed.
  EXPECT_EQ(proposals.Receive(*doc, Arrival(1), "10.0.0.8", "09:03").id, proposals.Waiting()[0].id);
  EXPECT_EQ(proposals.Count(), 4u);
  EXPECT_TRUE(M("0.0.1").heureArrivee1.empty());
  EXPECT_FALSE(doc->IsModified());

  // Already ticked at the desk, or his match begun: nothing left to arrive for.
  ToggleArrival(*doc, M("0.0.2"), 1);
  EXPECT_EQ(proposals.Receive(*doc, Arrival(3), "10.0.0.7", "09:05").status, 409);
}

TEST_F(ProposalTest, ConfirmingDoesTheDesksActionWithItsRulesAndAnUndoBringsItBack) {
  SetTime("09:04");
  CPlayerDesk desk(*doc);
  const auto first = desk.Receive(Arrival(1), "10.0.0.7", {}).id;
  const auto second = desk.Receive(Arrival(2), "10.0.0.7", {}).id;
  ASSERT_EQ(desk.Confirm({first}), "");
  EXPECT_EQ(M("0.0.1").heureArrivee1, "09:04");
  EXPECT_EQ(desk.Proposals().Count(), 1u);
  EXPECT_TRUE(doc->History().CanUndo());

  // Ticked at the desk meanwhile: the proposal just goes, the arrival stays.
  ToggleArrival(*doc, M("0.0.1"), 2);
  ASSERT_EQ(desk.Confirm({second}), "");
  EXPECT_FALSE(M("0.0.1").heureArrivee2.empty());
  EXPECT_EQ(desk.Proposals().Count(), 0u);

  // Undo the desk's own tick, then the confirmation: the first proposal comes back.
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(desk.Proposals().Count(), 0u);
  ASSERT_TRUE(doc->Undo());
  EXPECT_TRUE(M("0.0.1").heureArrivee1.empty());
  ASSERT_EQ(desk.Proposals().Count(), 1u);
  EXPECT_EQ(desk.Proposals().Waiting()[0].id, first);

  // A refusal changes nothing of the day.
  desk.Refuse({first});
  EXPECT_EQ(desk.Proposals().Count(), 0u);
  EXPECT_FALSE(doc->deskData.proposals.Refuse(first));
  EXPECT_TRUE(M("0.0.1").heureArrivee1.empty());
}

TEST_F(ProposalTest, AResultWaitsForTheDeskAndTwoDifferentOnesAreAConflict) {
  // Only a match in progress with both players known takes a result.
  EXPECT_EQ(proposals.Receive(*doc, Result("0.0.1", 1, "6/4 6/4"), "a", "10:00").status, 409);
  EXPECT_EQ(proposals.Receive(*doc, Result("9.9.9", 1, "6/4 6/4"), "a", "10:00").status, 409);
  ToggleArrival(*doc, M("0.0.1"), 1);
  ToggleArrival(*doc, M("0.0.1"), 2);
  LaunchMatch(*doc, M("0.0.1"));
  doc->ClearHistory();

  const auto r1 = proposals.Receive(*doc, Result("0.0.1", 1, "6464"), "10.0.0.1", "10:40");
  ASSERT_EQ(r1.status, 202) << r1.reason;
  EXPECT_FALSE(r1.conflict);
  EXPECT_EQ(proposals.Find(r1.id)->score, "6/4 6/4");
  // The other player gives the same result: one proposal still.
  const auto same = proposals.Receive(*doc, Result("0.0.1", 1, "6/4 6/4"), "10.0.0.2", "10:41");
  EXPECT_EQ(same.id, r1.id);
  EXPECT_EQ(proposals.Count(), 1u);
  EXPECT_TRUE(M("0.0.1").IsInProgress());  // nothing recorded yet

  const auto r2 = proposals.Receive(*doc, Result("0.0.1", 2, "4/6 4/6"), "10.0.0.3", "10:42");
  EXPECT_TRUE(r2.conflict);
  EXPECT_TRUE(proposals.Find(r1.id)->conflict);
  EXPECT_FALSE(proposals.Confirm(*doc, r1.id).Done());
  EXPECT_FALSE(proposals.Confirm(*doc, r2.id).Done());
  EXPECT_TRUE(M("0.0.1").IsInProgress());
  EXPECT_FALSE(doc->History().CanUndo());

  // The desk refuses the wrong one; the other is confirmed as a result of the match sheet.
  ASSERT_TRUE(proposals.Refuse(r2.id));
  EXPECT_FALSE(proposals.Find(r1.id)->conflict);
  const DeskOutcome done = proposals.Confirm(*doc, r1.id);
  ASSERT_TRUE(done.Done()) << done.reason;
  EXPECT_EQ(M("0.0.1").boite.vainqueur, 1);
  EXPECT_TRUE(M("0.0.1").IsClosed());
  EXPECT_EQ(proposals.Count(), 0u);
}

TEST_F(ProposalTest, TheListIsKeptAsTextAndReadBackWithoutItsBadLines) {
  ToggleArrival(*doc, M("0.0.1"), 1);
  ToggleArrival(*doc, M("0.0.1"), 2);
  LaunchMatch(*doc, M("0.0.1"));
  proposals.Receive(*doc, Arrival(3), "10.0.0.7", "09:02");
  proposals.Receive(*doc, Result("0.0.1", 1, "6/4 6/4"), "10.0.0.1", "10:40");
  proposals.Receive(*doc, Result("0.0.1", 2, "7/5 6/1"), "::1", "10:41");
  const std::string saved = proposals.Save();

  CProposals back;
  EXPECT_TRUE(back.Load(saved));
  EXPECT_EQ(back.Save(), saved);
  ASSERT_EQ(back.Count(), 3u);
  EXPECT_TRUE(back.Waiting()[2].conflict);
  EXPECT_EQ(back.Waiting()[2].address, "::1");
  // A new proposal never takes an id already used.
  const auto next = back.Receive(*doc, Arrival(4), "x", "09:10").id;
  EXPECT_GT(next, back.Waiting()[2].id);

  CProposals damaged;
  EXPECT_FALSE(damaged.Load(saved + "W\t9\tA\tnot-a-key\t1\t1\t0\t\t09:00\tx\t0\t0\nrubbish\n"));
  EXPECT_EQ(damaged.Save(), saved);
}

TEST_F(ProposalTest, TheCodeOfADayIsKeptBesideItAndANewOneReplacesItThere) {
  const std::string folder = ::testing::TempDir() + "/player_desk";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string day = folder + "/12-07-2010.tsl";
  // What tressil-cli board --code prints: made on first asking, then the same.
  const std::string code = DayCodeOf(day);
  EXPECT_TRUE(IsDayCode(code));
  EXPECT_EQ(DayCodeOf(day), code);
  // Another day has its own code.
  EXPECT_TRUE(IsDayCode(DayCodeOf(folder + "/13-07-2010.tsl")));
  // A desk elsewhere holds a day without a code: it would write its own desk data over one
  // made here, so none is made.
  const std::string held = folder + "/14-07-2010.tsl";
  std::ofstream(DeskLockPathFor(held)) << "autre-poste\n4242\n";
  std::string why;
  EXPECT_EQ(DayCodeOf(held, &why), "");
  EXPECT_NE(why.find("autre-poste"), std::string::npos) << why;
  EXPECT_FALSE(std::filesystem::exists(DeskDataPathFor(held)));

  // The desk's day takes it; a new one at the desk is kept beside the day at once.
  std::string warning;
  doc->deskData = ReadDeskDataBeside(day, warning);
  doc->SetPathName(day);
  CPlayerDesk desk(*doc);
  EXPECT_EQ(desk.Code(), code);
  EXPECT_FALSE(desk.EnsureCode());
  desk.NewCode();
  EXPECT_NE(desk.Code(), code);
  EXPECT_EQ(desk.SaveProblem(), "");
  EXPECT_EQ(DayCodeOf(day), desk.Code());

  // A damaged file: said, set aside, nothing made up.
  std::ofstream(DeskDataPathFor(day)) << "garbage";
  std::string reason;
  EXPECT_EQ(DayCodeOf(day, &reason), "");
  EXPECT_NE(reason.find(DeskDataPathFor(day)), std::string::npos) << reason;
  EXPECT_TRUE(IsDayCode(DayCodeOf(day)));
}

TEST_F(ProposalTest, WithTheOptionAnArrivalThatNeedsNothingAtTheDeskIsConfirmedAlone) {
  PlayerWriteOptions options;
  options.confirmClearArrivals = true;
  CPlayerDesk desk(*doc);
  SetTime("09:01");
  const auto clear = desk.Receive(Arrival(1), "a", options);
  EXPECT_TRUE(clear.confirmed);
  EXPECT_EQ(M("0.0.1").heureArrivee1, "09:01");
  // Money due or no certificate: it waits for the desk, which tells him to come.
  const auto owes = desk.Receive(Arrival(2), "a", options);
  const auto noCertificate = desk.Receive(Arrival(3), "a", options);
  EXPECT_FALSE(owes.confirmed);
  EXPECT_TRUE(owes.office);
  EXPECT_FALSE(noCertificate.confirmed);
  EXPECT_TRUE(M("0.0.1").heureArrivee2.empty());
  EXPECT_EQ(desk.Proposals().Count(), 2u);
  EXPECT_EQ(desk.Confirm({owes.id, noCertificate.id}), "");
  EXPECT_FALSE(M("0.0.1").heureArrivee2.empty());
  EXPECT_FALSE(M("0.0.2").heureArrivee1.empty());
}
