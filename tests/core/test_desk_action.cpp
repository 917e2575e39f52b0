// The one way in: matches named by their keys for good, desk actions checked by one set of
// rules and refused whole, the pay rule, and actions posted from other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "DeskTestUtil.h"
#include "TestUtil.h"
#include "document/DeskAction.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

const std::string kDemo = std::string(TRESSIL_RES) + "/demo/PLD-TSL.pgx";

std::string Bytes(CTressilDoc& doc) {
  // The whole day is written into one string, so comparing two results shows whether any part of
  // it changed.
  return StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs);
}

// What the referee knows a match by besides its key: its players and where and when.
using Identity = std::tuple<std::int16_t, std::int16_t, std::string, std::string>;
// The identity leaves the key out, so a key lookup that returns a match with the same identity
// proves the key still names that match.
Identity IdentityOf(const CMatch& m) {
  return {m.iJoueur1, m.iJoueur2, m.boite.heure, m.boite.court};
}

// The action names its match by key, not by index or pointer.
DeskAction NoteOn(const CTressilDoc& doc, const CMatch& m, const std::string& text) {
  DeskAction a;
  a.kind = DeskActionKind::Note;
  a.match = doc.matches.KeyOf(m);
  a.text = text;
  return a;
}

}  // namespace

TEST(MatchKey, ReadsWhatItWritesAndRefusesAnythingElse) {
  const MatchKey key{11, 1102, 8};
  // A key is written as event.draw.box, so {11, 1102, 8} gives 11.1102.8.
  EXPECT_EQ(FormatMatchKey(key), "11.1102.8");
  EXPECT_EQ(ParseMatchKey("11.1102.8"), key);
  EXPECT_EQ(ParseMatchKey("-1.0.-1"), (MatchKey{-1, 0, -1}));
  // The first two parts take the full int range and the box part goes up to the int16 maximum of
  // 32767; these extremes round-trip.
  EXPECT_EQ(ParseMatchKey("2147483647.-2147483648.32767"),
            (MatchKey{2147483647, -2147483648, 32767}));
  // A fourth part is the 1-based rank among matches sharing all three ids, held 0-based: ".2"
  // parses to rank 1 and formats back as ".2".
  EXPECT_EQ(ParseMatchKey("11.1102.8.2"), (MatchKey{11, 1102, 8, 1}));
  EXPECT_EQ(FormatMatchKey(MatchKey{11, 1102, 8, 1}), "11.1102.8.2");
  // Refused: too few or too many parts, empty parts, a fourth part of 0 or 1 (the first match
  // never carries one), letters, a leading plus, a trailing space, and values past a field's range
  // such as 32768 for the box.
  for (const char* bad : {"", "3", "1.2", "1.2.3.1", "1.2.3.0", "1.2.3.4.5", "1..3", ".1.2", "1.2.", "a.b.c", "1.2.32768",
                          "1.2147483648.1", "1.2.3 ", "+1.2.3", "-.1.2", "99999999999.1.1"}) {
    EXPECT_EQ(ParseMatchKey(bad), std::nullopt) << bad;
  }
}

TEST_F(DeskTest, MatchesWithTheSameIdsAreToldApartByTheirRank) {
  // A hand-made day: boxes 1, 1, 2, 1 of one draw.
  for (std::int16_t box : {1, 1, 2, 1}) AddMatch("10:00", "Court 1", 1, 2).boite.id = box;
  const std::vector<MatchKey> keys = doc->matches.Keys();
  // The first box 1 gets no suffix, the second .2 and the third .3. Box 2 is unique, so the rank
  // counts only matches that share all three ids.
  const std::vector<std::string> texts = {"0.0.1", "0.0.1.2", "0.0.2", "0.0.1.3"};
  ASSERT_EQ(keys.size(), texts.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(FormatMatchKey(keys[i]), texts[i]);
    EXPECT_EQ(doc->matches.KeyOf(doc->matches[i]), keys[i]);
    EXPECT_EQ(doc->matches.FindByKey(*ParseMatchKey(texts[i])), &doc->matches[i]);
  }
  // There is no fourth box 1, so the lookup returns null rather than a near match.
  EXPECT_EQ(doc->matches.FindByKey(*ParseMatchKey("0.0.1.4")), nullptr);
  CMatch stranger;
  // A match that is not in the list gets the default key.
  EXPECT_EQ(doc->matches.KeyOf(stranger), MatchKey{});
}

TEST(MatchKey, NamesTheSameMatchThroughSaveReopenUndoAndReimport) {
  // A fixed clock makes the times the desk stamps predictable. SetClock(nullptr) at the end puts
  // the clock back.
  CFixedClock clock{LocalTime{2010, 6, 19, 10, 0, 0, 6}};
  SetClock(&clock);
  TempDir dir;
  CScreenRecorder screen;
  CSettingsStore settings;
  CTressilDoc doc({dir.File("Planning"), dir.File("tmp")}, screen, screen, settings);
  ASSERT_TRUE(doc.ReadPlanning(kDemo));
  ASSERT_GT(doc.matches.size(), 10u);
  using Day = std::vector<std::pair<MatchKey, Identity>>;
  // Takes each match's key with its identity, in list order.
  auto take = [](const CMatches& matches) {
    Day day;
    for (const auto& m : matches) day.emplace_back(matches.KeyOf(*m), IdentityOf(*m));
    return day;
  };
  Day imported = take(doc.matches);
  // The sheet validated with a note also carries the stored winner on, as the desk does.
  const MatchKey watched = doc.matches.KeyOf(doc.matches[5]);
  const std::string note = doc.matches[5].boite.note;
  ASSERT_TRUE(ApplyDeskAction(doc, NoteOn(doc, doc.matches[5], "balles neuves")).Done());
  const Day worked = take(doc.matches);
  // Every key in the snapshot must still resolve, and to a match with the same players, time and
  // court.
  auto holdsTheDay = [&](const Day& day, const CMatches& matches, const char* when) {
    for (const auto& [key, identity] : day) {
      const CMatch* m = matches.FindByKey(key);
      ASSERT_NE(m, nullptr) << when << " " << FormatMatchKey(key);
      EXPECT_EQ(IdentityOf(*m), identity) << when << " " << FormatMatchKey(key);
    }
  };

  // Saving and then opening into a new document forces the keys to be rebuilt from the stored ids.
  ASSERT_TRUE(doc.OnSaveDocument(dir.File("day.tsl")));
  CTressilDoc reopened({dir.File("Planning"), dir.File("tmp")}, screen, screen, settings);
  ASSERT_TRUE(reopened.OnOpenDocument(dir.File("day.tsl")));
  holdsTheDay(worked, reopened.matches, "reopened");
  EXPECT_EQ(reopened.matches.FindByKey(watched)->boite.note, "balles neuves");

  // Undo brings back the old note by key and redo the worked day. A second undo and redo round
  // shows the step can be replayed.
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.matches.FindByKey(watched)->boite.note, note);
  ASSERT_TRUE(doc.Redo());
  holdsTheDay(worked, doc.matches, "undone and redone");
  ASSERT_TRUE(doc.Undo());
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.matches.FindByKey(watched)->boite.note, "balles neuves");

  // The referee removed the second match of the list and added one at the end of the
  // day: every match after the second moves up a place in the list, and keeps its key.
  const MatchKey removed = imported[1].first;
  std::string file = ReadBytes(kDemo);
  std::vector<std::pair<std::size_t, std::size_t>> elements;  // start, length
  // Each element runs from its opening tag to the end of its closing tag; 8 is the length of
  // </match>.
  for (auto at = file.find("<match "); at != std::string::npos; at = file.find("<match ", at + 1))
    elements.emplace_back(at, file.find("</match>", at) + 8 - at);
  // Rebuilds a match key from an element's event id, draw id and box id fields.
  auto keyIn = [](const std::string& text) {
    auto field = [&](const std::string& open, char close) {
      const auto at = text.find(open) + open.size();
      return text.substr(at, text.find(close, at) - at);
    };
    return ParseMatchKey(field("<idEpr>", '<') + "." + field("<idTab>", '<') + "." +
                         field("<boite id=\"", '"'));
  };
  std::string added = file.substr(elements[0].first, elements[0].second);
  const auto box = added.find("<boite id=\"");
  // 11 is the length of <boite id=", so the search for the closing quote starts past the opening
  // one. The replaced span runs through that closing quote.
  added.replace(box, added.find('"', box + 11) + 1 - box, "<boite id=\"999\"");
  const auto hour = added.find("<heure>");
  // Replaces the tag and the old time, leaving the closing tag in place.
  added.replace(hour, added.find("</heure>") - hour, "<heure>21:30");
  const std::optional<MatchKey> addedKey = keyIn(added);
  ASSERT_TRUE(addedKey);
  // The copy goes in before </matches>, after every recorded element, so the offsets in elements
  // stay valid for the erase below.
  file.insert(file.find("</matches>"), added);
  bool cut = false;
  for (const auto& [at, length] : elements) {
    // The element to remove is found by its key, not its position.
    if (keyIn(file.substr(at, length)) != removed) continue;
    file.erase(at, length);
    cut = true;
    break;
  }
  ASSERT_TRUE(cut);
  WriteBytes(dir.File("changed.pgx"), file);  // "nb" stays: one match out, one in
  CTressilDoc reimported({dir.File("Planning"), dir.File("tmp")}, screen, screen, settings);
  ASSERT_TRUE(reimported.ReadPlanning(dir.File("changed.pgx")));
  // One match is out and one is in, so the counts agree.
  ASSERT_EQ(reimported.matches.size(), doc.matches.size());

  EXPECT_EQ(reimported.matches.FindByKey(removed), nullptr);
  imported.erase(imported.begin() + 1);
  holdsTheDay(imported, reimported.matches, "re-imported");
  // The watched match was at index 5. With the second match gone it moves up to index 4 but keeps
  // its key.
  EXPECT_EQ(reimported.matches.IndexOf(reimported.matches.FindByKey(watched)), 4u);
  const CMatch* fresh = reimported.matches.FindByKey(*addedKey);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->boite.heure, "21:30");
  SetClock(nullptr);
}

// A small day with every kind of match the rules tell apart.
class DeskActionTest : public DeskTest {
 protected:
  // Player 10 starts owing 12.5 and 30 is a team. planned has both players, alone has no second
  // player, closed has a score and a winner, and playing has arrived and is on Court 2. History
  // and the modified flag are cleared so each test sees only its own steps.
  void SetUp() override {
    DeskTest::SetUp();
    AddPlayer(10, "ALBERT", 12.5f);
    AddPlayer(11, "BRUN");
    AddPlayer(12, "CLAUDE");
    AddPlayer(13, "DENIS");
    AddPlayer(14, "EMILE");
    AddPlayer(15, "FABRE");
    tressil::CJoueur& team = AddPlayer(30, "EQUIPE");
    team.bEquipe = 1;
    planned = &AddMatch("10:00", "Court 1", 10, 11);
    alone = &AddMatch("10:30", "Court 2", 12, -1);
    closed = &AddMatch("09:00", "Court 3", 13, 14);
    closed->boite.score = "6/4 6/4";
    closed->boite.vainqueur = 13;
    playing = &AddMatch("09:30", "Court 2", 14, 15);
    playing->heureArrivee1 = playing->heureArrivee2 = "09:20";
    playing->heureLancement = "09:31";
    playing->courtLancement = "Court 2";
    doc->matches.RefreshPlayerNames(doc->joueurs);
    doc->ClearHistory();
    doc->SetModifiedFlag(false);
  }
  DeskAction On(const CMatch* m, DeskActionKind kind) {
    DeskAction a;
    a.kind = kind;
    // The key is taken when the action is built.
    a.match = doc->matches.KeyOf(*m);
    return a;
  }
  DeskAction Result(const CMatch* m, int winner) {
    DeskAction a = On(m, DeskActionKind::Result);
    a.result.winner = winner;
    return a;
  }
  DeskAction Pay(std::int16_t id) {
    DeskAction a;
    a.kind = DeskActionKind::Pay;
    a.player = id;
    return a;
  }
  DeskAction Sheet(std::int16_t id) {
    DeskAction a;
    a.kind = DeskActionKind::PlayerSheet;
    a.player = id;
    // A sheet action carries one page with the player's current values, or no page for an unknown
    // id.
    if (const CJoueur* p = doc->joueurs.FindById(id)) a.pages.push_back({id, OpenPlayerSheet(*p)});
    return a;
  }
  CMatch* planned = nullptr;
  CMatch* alone = nullptr;
  CMatch* closed = nullptr;
  CMatch* playing = nullptr;
};

TEST_F(DeskActionTest, EachRefusalSaysWhyAndLeavesTheDayAsItWas) {
  using K = DeskActionKind;
  using R = DeskRefusal;
  struct Case {
    const char* name;
    DeskAction action;
    DeskRefusal refusal;
  };
  std::vector<Case> cases;
  auto add = [&](const char* name, DeskAction a, DeskRefusal r) { cases.push_back({name, a, r}); };
  {
    DeskAction a = On(planned, K::Note);
    // Box 77 is not in the day, so the key finds nothing.
    a.match.boite = 77;
    add("no such match", a, R::UnknownMatch);
  }
  add("no such player", Pay(999), R::UnknownPlayer);
  add("no player -1", Sheet(-1), R::UnknownPlayer);
  {
    DeskAction a = On(alone, K::Arrival);
    a.slot = 2;
    add("empty slot", a, R::EmptySlot);
    // One action is reused and changed between adds; each add stores a copy, so earlier cases keep
    // their values.
    a.match = doc->matches.KeyOf(*planned);
    a.slot = 3;
    add("slot 3", a, R::EmptySlot);
    a.match = doc->matches.KeyOf(*playing);
    a.slot = 1;
    // An arrival cannot change once the match is on court.
    add("arrival once on court", a, R::Started);
  }
  {
    DeskAction a = On(playing, K::Launch);
    a.court = "Court 9";
    add("unknown court", a, R::UnknownCourt);
  }
  add("launch closed", On(closed, K::Launch), R::Closed);
  add("launch for the sheet closed", On(closed, K::LaunchForSheet), R::Closed);
  // planned has no arrival times, so it cannot be launched, not even for the sheet.
  add("launch before arrivals", On(planned, K::Launch), R::NotArrived);
  add("other court before arrivals", On(planned, K::LaunchForSheet), R::NotArrived);
  add("launch again", On(playing, K::Launch), R::AlreadyLaunched);
  add("cancel not launched", On(planned, K::CancelLaunch), R::NotInProgress);
  // Winner 1 and 2 name a slot and 0 means none, so 3 is out of range.
  add("winner 3", Result(planned, 3), R::BadWinner);
  {
    DeskAction a = On(planned, K::MatchSheet);
    a.sheet = OpenMatchSheet(*planned);
    a.sheet.winner = -1;
    add("sheet winner -1", a, R::BadWinner);
    a.sheet.winner = 0;
    a.sheet.resultEdited = true;
    a.sheet.score = "6/4";
    // An edited result that has a score needs a winner.
    add("sheet score without winner", a, R::ResultWithoutWinner);
  }
  add("winner with a player unknown", Result(alone, 1), R::PlayersUnknown);
  {
    DeskAction a = Result(planned, 0);
    a.result.wo = true;
    add("wo without winner", a, R::ResultWithoutWinner);
    a = Result(planned, 0);
    a.result.told = true;
    add("told without winner", a, R::ToldWithoutWinner);
    a = Result(planned, 1);
    // Walk-over and abandonment cannot both be set.
    a.result.wo = a.result.ab = true;
    add("wo and ab", a, R::OutcomesExclusive);
    a = Result(planned, 1);
    // A dash-separated score is refused, while the digits-only 6463 used elsewhere is accepted.
    a.result.score = "6-4";
    add("bad score", a, R::BadScore);
    // A score of 40 characters is over the length bound.
    a.result.score = std::string(40, '6');
    add("score too long", a, R::ScoreTooLong);
    a.result.score = "6/4";
    a.result.wo = true;
    add("wo with a score", a, R::WalkOverScore);
    a = Result(planned, 1);
    a.result.told = true;
    // planned has no next match, so the told flag has nothing to act on.
    add("told without a next match", a, R::NoNextMatch);
  }
  {
    DeskAction a = Pay(10);
    a.pay.cash = -1.0f;
    add("negative cash", a, R::NegativeAmount);
    a = Sheet(10);
    a.pages[0].values.montantCheque = -2.0f;
    add("sheet negative cheque", a, R::NegativeAmount);
    a = Pay(10);
    a.pay.cheque = 131072.0f;  // beyond what the file keeps to the cent, whatever was paid
    add("cheque beyond the bound", a, R::AmountTooLarge);
    a = Sheet(10);
    a.pages[0].values.montantEspece = 140000.0f;
    add("sheet cash beyond the bound", a, R::AmountTooLarge);
    a = Pay(30);
    a.pay.certificate = true;
    // A team can hold no certificate, whether set by payment or by sheet.
    add("team certificate", a, R::TeamCertificate);
    a = Sheet(30);
    a.pages[0].values.certificat = true;
    add("team sheet certificate", a, R::TeamCertificate);
  }

  // Each case is both checked and applied. Both must give the same refusal, with a reason, and the
  // day written out must stay the same byte for byte.
  const std::string before = Bytes(*doc);
  int told = 0;
  doc->AddChangeListener([&](const CTressilDoc&) { ++told; });
  for (const Case& c : cases) {
    const DeskOutcome checked = CheckDeskAction(*doc, c.action);
    const DeskOutcome outcome = ApplyDeskAction(*doc, c.action);
    EXPECT_EQ(outcome.refusal, c.refusal) << c.name << ": " << outcome.reason;
    EXPECT_EQ(checked.refusal, c.refusal) << c.name;
    EXPECT_FALSE(outcome.reason.empty()) << c.name;
    EXPECT_EQ(Bytes(*doc), before) << c.name;
  }
  // No refusal may call a listener, set the modified flag, add an undo step or show a message.
  EXPECT_EQ(told, 0);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->History().CanUndo());
  EXPECT_TRUE(screen.messages.empty());
}

TEST_F(DeskActionTest, EachActionDoneIsOneNamedStepTheListenersHearOf) {
  using K = DeskActionKind;
  std::vector<DeskAction> actions;
  DeskAction a = On(planned, K::Arrival);
  a.slot = 1;
  actions.push_back(a);
  a.slot = 2;
  actions.push_back(a);
  // Both arrivals come first so the launch is accepted; the cancel then lets launch for the sheet
  // run on the same match.
  actions.push_back(On(planned, K::Launch));
  actions.push_back(On(planned, K::CancelLaunch));
  actions.push_back(On(planned, K::LaunchForSheet));
  a = On(playing, K::Launch);
  a.court = "Court 3";
  actions.push_back(a);
  a = Result(playing, 2);
  // The digits-only score is stored as 6/4 6/3, as checked at the end.
  a.result.score = "6463";
  actions.push_back(a);
  a = On(alone, K::Postpone);
  actions.push_back(a);
  a = On(alone, K::Note);
  a.text = "pluie";
  actions.push_back(a);
  a = On(closed, K::MatchSheet);
  a.sheet = OpenMatchSheet(*closed);
  a.sheet.note = "vu";
  actions.push_back(a);
  a = Pay(10);
  a.pay.cash = 2.5f;
  actions.push_back(a);
  a = Sheet(11);
  a.pages[0].values.telephone1 = "0102030405";
  actions.push_back(a);

  int told = 0;
  doc->AddChangeListener([&](const CTressilDoc&) { ++told; });
  // Each action must change the day written out, add exactly one undo step with a label, and call
  // the listener once.
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const std::string before = Bytes(*doc);
    const DeskOutcome outcome = ApplyDeskAction(*doc, actions[i]);
    ASSERT_TRUE(outcome.Done()) << i << ": " << outcome.reason;
    EXPECT_NE(Bytes(*doc), before) << i;
    EXPECT_EQ(doc->History().StepCount(), i + 1) << i;
    EXPECT_FALSE(doc->History().UndoText().empty()) << i;
    EXPECT_EQ(told, static_cast<int>(i + 1)) << i;
  }
  EXPECT_EQ(playing->boite.score, "6/4 6/3");
  EXPECT_EQ(playing->courtLancement, "Court 3");
  EXPECT_EQ(doc->joueurs.FindById(11)->telephone1, "0102030405");
}

TEST_F(DeskActionTest, PayTakesTheAmountOffTheBalanceDownToZeroAndRecordsItWhole) {
  struct Case {
    float solde, cash0, cheque0;
    std::optional<float> cash, cheque;
    float soldeAfter, cashAfter, chequeAfter;
  };
  // Cash of 5 against 12.5 due leaves 7.5. Cash and cheque together clear the balance. 15 paid
  // against 10 due stops the balance at 0 and adds the whole 15 to the cash held, 2 + 15 = 17.
  // With nothing due the cheque still adds up, 3 + 4 = 7. 0.1 against 10.1 leaves 10.0 to the
  // cent. No amount changes nothing, yet the player is still marked modified.
  const Case cases[] = {
      {12.5f, 0.0f, 0.0f, 5.0f, std::nullopt, 7.5f, 5.0f, 0.0f},
      {12.5f, 0.0f, 0.0f, 5.0f, 7.5f, 0.0f, 5.0f, 7.5f},
      {10.0f, 2.0f, 0.0f, 15.0f, std::nullopt, 0.0f, 17.0f, 0.0f},  // more than due
      {0.0f, 0.0f, 3.0f, std::nullopt, 4.0f, 0.0f, 0.0f, 7.0f},    // nothing due
      {10.1f, 0.0f, 0.0f, 0.1f, std::nullopt, 10.0f, 0.1f, 0.0f},  // to the cent
      {8.0f, 1.0f, 1.0f, std::nullopt, std::nullopt, 8.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    // The same player serves every case, so every field the rule touches is reset first.
    CJoueur& p = *doc->joueurs.FindById(10);
    p.solde = c.solde;
    p.montantEspece = c.cash0;
    p.montantCheque = c.cheque0;
    p.bModifie = 0;
    DeskAction a = Pay(10);
    a.pay.cash = c.cash;
    a.pay.cheque = c.cheque;
    ASSERT_TRUE(ApplyDeskAction(*doc, a).Done());
    EXPECT_FLOAT_EQ(p.solde, c.soldeAfter) << c.solde;
    EXPECT_FLOAT_EQ(p.montantEspece, c.cashAfter) << c.solde;
    EXPECT_FLOAT_EQ(p.montantCheque, c.chequeAfter) << c.solde;
    EXPECT_EQ(p.bModifie, 1);
  }
  // The sheet's buttons move the whole balance.
  PlayerSheetValues v;
  v.solde = 7.25f;
  v.montantCheque = 1.0f;
  // Moving to cheque adds the whole balance to the cheque amount, 1 + 7.25 = 8.25, and sets the
  // balance to 0.
  MoveBalanceTo(v, PaidBy::Cheque);
  EXPECT_FLOAT_EQ(v.montantCheque, 8.25f);
  EXPECT_FLOAT_EQ(v.solde, 0.0f);
  v.solde = 3.0f;
  MoveBalanceTo(v, PaidBy::Cash);
  EXPECT_FLOAT_EQ(v.montantEspece, 3.0f);
  EXPECT_FLOAT_EQ(v.solde, 0.0f);
}

TEST_F(DeskActionTest, ThreadsPostActionsTheDeskAppliesInOrderBetweenItsOwn) {
  // Each poster writes its notes 0, 1, 2 ... on a match of its own while the desk ticks
  // arrivals in and out on another; the desk's thread alone touches the day.
  constexpr int kThreads = 3;
  constexpr int kEach = 40;
  std::vector<MatchKey> keys;
  for (int t = 0; t < kThreads; ++t)
    keys.push_back(doc->matches.KeyOf(AddMatch("12:00", "Court 1", static_cast<std::int16_t>(40 + 2 * t),
                                  static_cast<std::int16_t>(41 + 2 * t))));
  doc->ClearHistory();
  CDeskQueue queue;
  // The queue's wake-up calls are counted: at least one, and no more than one per post.
  std::atomic<int> wakes{0};
  queue.SetWakeUp([&] { ++wakes; });
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<bool> go{false};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    // Posters spin until go is set, so they start together and race each other.
    posters.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int k = 0; k < kEach; ++k) {
        DeskAction a;
        a.kind = DeskActionKind::Note;
        a.match = keys[static_cast<std::size_t>(t)];
        a.text = std::to_string(k);
        a.boardVersion = static_cast<std::uint64_t>(k);
        // The callback runs when the desk applies the action and records k only when the action is
        // done, so seen shows each thread's order of application.
        queue.Post(std::move(a), [&seen, t, k](const DeskOutcome& o) {
          if (o.Done()) seen[static_cast<std::size_t>(t)].push_back(k);
        });
      }
    });
  }
  go = true;
  int applied = 0;
  int own = 0;
  // The desk takes at most 60 arrival toggles of its own, alternating slot 1 and 2, between pumps
  // of the queue until every posted action has been applied.
  while (applied < kThreads * kEach) {
    DeskAction a = On(planned, DeskActionKind::Arrival);
    a.slot = 1 + own % 2;
    if (own < 60 && ApplyDeskAction(*doc, a).Done()) ++own;
    applied += static_cast<int>(queue.Pump(*doc));
  }
  for (auto& p : posters) p.join();
  // After the posters have joined, nothing is left to pump.
  EXPECT_EQ(queue.Pump(*doc), 0u);
  for (int t = 0; t < kThreads; ++t) {
    std::vector<int> expected;
    for (int k = 0; k < kEach; ++k) expected.push_back(k);
    // Each thread's notes were applied in the order it posted them.
    EXPECT_EQ(seen[static_cast<std::size_t>(t)], expected) << t;
    EXPECT_EQ(doc->matches.FindByKey(keys[static_cast<std::size_t>(t)])->boite.note,
              std::to_string(kEach - 1));
  }
  // Each applied action, posted or the desk's own, is one history step.
  EXPECT_EQ(doc->History().StepCount(), static_cast<std::size_t>(kThreads * kEach + own));
  EXPECT_GE(wakes.load(), 1);
  EXPECT_LE(wakes.load(), kThreads * kEach);

  // Posted for a day that went: refused, nothing applied.
  queue.Post(NoteOn(*doc, *planned, "trop tard"), [&](const DeskOutcome& o) {
    EXPECT_EQ(o.refusal, DeskRefusal::Cancelled);
  });
  EXPECT_EQ(queue.Cancel(), 1u);
  EXPECT_EQ(queue.Pump(*doc), 0u);
  EXPECT_EQ(planned->boite.note, "");
}

TEST(PlayerSheet, WritesBackWhatItOpenedAndLeavesATeamsRankingsAlone) {
  using Text = std::string CJoueur::*;
  const Text texts[] = {&CJoueur::nom,        &CJoueur::prenom,     &CJoueur::club,
                        &CJoueur::nationalite, &CJoueur::dateNais,  &CJoueur::licence,
                        &CJoueur::adresse1,   &CJoueur::adresse2,   &CJoueur::codePostal,
                        &CJoueur::ville,      &CJoueur::telephone1, &CJoueur::telephone2,
                        &CJoueur::email,      &CJoueur::commentaire, &CJoueur::clastSimple,
                        &CJoueur::clastDouble};
  CJoueur p;
  // Each text field gets its own value t0, t1 and so on, so a swapped field would show.
  for (std::size_t i = 0; i < std::size(texts); ++i) p.*texts[i] = "t" + std::to_string(i);
  p.solde = 1.5f;
  p.montantCheque = 2.5f;
  p.montantEspece = 3.5f;
  p.etranger = 1;
  p.bCertificat = 1;
  PlayerSheetValues v = OpenPlayerSheet(p);
  CJoueur copy;
  // Writing to a blank player copies every text field, the amounts and flags, and sets the
  // modified flag; assimile stays 0.
  WritePlayerSheet(copy, v);
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(copy.*texts[i], "t" + std::to_string(i)) << i;
  EXPECT_EQ((std::tuple{copy.solde, copy.montantCheque, copy.montantEspece}),
            (std::tuple{1.5f, 2.5f, 3.5f}));
  EXPECT_EQ((std::tuple{copy.etranger, copy.assimile, copy.bCertificat, copy.bModifie}),
            (std::tuple{1, 0, 1, 1}));

  CJoueur team;
  team.bEquipe = 1;
  team.clastSimple = "NC";
  v.certificat = true;
  // For a team the sheet leaves the ranking alone and keeps the certificate at 0, while other
  // fields such as the name are still written.
  WritePlayerSheet(team, v);
  EXPECT_EQ(team.clastSimple, "NC");
  EXPECT_EQ(team.bCertificat, 0);
  EXPECT_EQ(team.nom, "t0");
}
