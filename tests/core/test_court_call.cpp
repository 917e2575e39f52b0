// Calls to court: recorded by the desk's one way in, ended by the launch, undone like any
// desk action, and kept in a file of their own beside the day, so that neither the .tsl
// nor the exchange file sent back to Plandor changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DeskTestUtil.h"
#include "TestUtil.h"
#include "document/DeskAction.h"
#include "document/DeskData.h"
#include "document/Recovery.h"
#include "model/FileUtil.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";
const std::string kDemo = std::string(TRESSIL_RES) + "/demo/PLD-TSL.pgx";

DeskAction CallOf(const CTressilDoc& doc, const CMatch& m, const std::string& court = {}) {
  DeskAction a;
  a.kind = DeskActionKind::Call;
  a.match = doc.matches.KeyOf(m);
  a.court = court;
  return a;
}

DeskAction On(const CTressilDoc& doc, const CMatch& m, DeskActionKind kind) {
  DeskAction a;
  a.kind = kind;
  a.match = doc.matches.KeyOf(m);
  return a;
}

// The calls of the day as "key n heure court" lines, first called first.
std::string Calls(const DeskData& data) {
  std::string out;
  for (const MatchCalls& m : data.calls)
    for (std::size_t i = 0; i < m.calls.size(); ++i)
      out += FormatMatchKey(m.match) + " " + std::to_string(i + 1) + " " + m.calls[i].heure +
             " " + m.calls[i].court + "\n";
  return out;
}

// The first match of the day a call is allowed on.
CMatch* Callable(CTressilDoc& doc, std::size_t skip = 0) {
  for (std::size_t i = 0; i < doc.matches.size(); ++i) {
    CMatch& m = doc.matches[i];
    if (CheckDeskAction(doc, CallOf(doc, m)).Done() && skip-- == 0) return &m;
  }
  return nullptr;
}

class CallTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    AddPlayer(1, "DUPONT");
    AddPlayer(2, "MARTIN");
    AddPlayer(3, "DURAND");
    AddMatch("09:00", "Court 1", 1, 2);
    AddMatch("10:00", "Court 2", 3, -1);  // a player still to come
    AddMatch("11:00", "", 2, 3);           // no court planned
    doc->SetModifiedFlag(false);
  }
  DeskOutcome Apply(const DeskAction& a) { return ApplyDeskAction(*doc, a); }
};

}  // namespace

TEST_F(CallTest, EachCallIsRecordedWithItsTimeAndCourtUpToTheThird) {
  CMatch& m = doc->matches[0];
  const MatchKey key = doc->matches.KeyOf(m);
  SetTime("14:32");
  ASSERT_TRUE(Apply(CallOf(*doc, m)).Done());
  EXPECT_EQ(doc->History().UndoText(), "appel du match de 09:00 sur Court 1");
  EXPECT_EQ(CallCaption(LatestCallOf(doc->deskData, key)), "appelé 14:32 · Court 1");
  EXPECT_EQ(SpokenCallText(m, "Court 1"), "Match DUPONT Jean contre MARTIN Jean, Court 1");
  SetTime("14:40");
  ASSERT_TRUE(Apply(CallOf(*doc, m, "Court 3")).Done());
  EXPECT_EQ(doc->History().UndoText(), "appel du match de 09:00 sur Court 3");
  SetTime("14:47");
  ASSERT_TRUE(Apply(CallOf(*doc, m, "Court 3")).Done());
  const std::string k = FormatMatchKey(key);
  EXPECT_EQ(Calls(doc->deskData),
            k + " 1 14:32 Court 1\n" + k + " 2 14:40 Court 3\n" + k + " 3 14:47 Court 3\n");
  const LatestCall latest = LatestCallOf(doc->deskData, key);
  EXPECT_EQ(latest.n, 3);
  EXPECT_EQ(latest.call.heure, "14:47");
  EXPECT_EQ(CallCaption(latest), "appelé 14:47 · Court 3 (3e appel)");
  EXPECT_EQ(CallCaption(LatestCallOf(doc->deskData, doc->matches.KeyOf(doc->matches[1]))), "");
  EXPECT_EQ(doc->History().StepCount(), 3u);
  EXPECT_TRUE(doc->IsModified());

  // A fourth call is refused and changes nothing.
  const DeskData before = doc->deskData;
  const DeskOutcome fourth = Apply(CallOf(*doc, m));
  EXPECT_EQ(fourth.refusal, DeskRefusal::CalledThrice);
  EXPECT_EQ(fourth.reason, "ce match a déjà été appelé trois fois");
  EXPECT_EQ(doc->deskData, before);
  EXPECT_EQ(doc->History().StepCount(), 3u);
}

TEST_F(CallTest, ACallIsRefusedWithItsReasonAndChangesNothing) {
  CMatch& launched = AddMatch("12:00", "Court 1", 1, 3);
  launched.heureArrivee1 = launched.heureArrivee2 = "09:50";
  CMatch& postponed = AddMatch("13:00", "Court 2", 2, 1);
  postponed.bReporte = 1;
  doc->SetModifiedFlag(false);
  ASSERT_TRUE(Apply(On(*doc, launched, DeskActionKind::Launch)).Done());
  const std::size_t steps = doc->History().StepCount();
  const std::string day = StoreDayArchive(doc->tournoi, doc->matches, doc->joueurs);

  struct Case {
    const CMatch* match;
    std::string court;
    DeskRefusal refusal;
    const char* reason;
  } cases[] = {
      {&doc->matches[0], "Court 9", DeskRefusal::UnknownCourt, "court inconnu : Court 9"},
      {&launched, "", DeskRefusal::Started, "ce match a commencé"},
      {&postponed, "", DeskRefusal::Closed, "ce match est terminé ou reporté"},
      {&doc->matches[1], "", DeskRefusal::PlayersUnknown,
       "les deux joueurs du match ne sont pas connus"},
      {&doc->matches[2], "", DeskRefusal::NoCourt, "pas de court prévu : choisir le court"},
  };
  for (const Case& c : cases) {
    const DeskOutcome out = Apply(CallOf(*doc, *c.match, c.court));
    EXPECT_EQ(out.refusal, c.refusal) << c.reason;
    EXPECT_EQ(out.reason, c.reason);
  }
  EXPECT_TRUE(doc->deskData.Empty());
  EXPECT_EQ(doc->History().StepCount(), steps);
  EXPECT_EQ(StoreDayArchive(doc->tournoi, doc->matches, doc->joueurs), day);
  // The match with no court planned is called once one is chosen.
  EXPECT_TRUE(Apply(CallOf(*doc, doc->matches[2], "Court 2")).Done());
}

// Launching ends the call in the launch's own step: undo brings the call back, undoing the
// call removes it, redo does both again. Postponing and a result end it too.
TEST_F(CallTest, LaunchEndsTheCallAndUndoRedoFollowTheSteps) {
  CMatch& m = doc->matches[0];
  const MatchKey key = doc->matches.KeyOf(m);
  ToggleArrival(*doc, m, 1);
  ToggleArrival(*doc, m, 2);
  SetTime("10:05");
  ASSERT_TRUE(Apply(CallOf(*doc, m)).Done());
  SetTime("10:12");
  ASSERT_TRUE(Apply(CallOf(*doc, m)).Done());
  const DeskData called = doc->deskData;
  ASSERT_TRUE(Apply(On(*doc, m, DeskActionKind::Launch)).Done());
  EXPECT_EQ(doc->deskData.CallsOf(key), nullptr);
  EXPECT_EQ(LatestCallOf(doc->deskData, key).n, 0);

  ASSERT_TRUE(doc->Undo());  // the launch
  EXPECT_TRUE(m.heureLancement.empty());
  EXPECT_EQ(doc->deskData, called);
  ASSERT_TRUE(doc->Undo());  // the second call
  EXPECT_EQ(LatestCallOf(doc->deskData, key).n, 1);
  ASSERT_TRUE(doc->Undo());  // the first
  EXPECT_TRUE(doc->deskData.Empty());
  EXPECT_EQ(doc->History().UndoText(), "arrivée de MARTIN Jean");
  ASSERT_TRUE(doc->Redo());
  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(doc->deskData, called);
  ASSERT_TRUE(doc->Redo());
  EXPECT_TRUE(doc->deskData.Empty());
  EXPECT_FALSE(m.heureLancement.empty());

  // A cancelled launch does not bring the call back; the next call is a first one again.
  ASSERT_TRUE(Apply(On(*doc, m, DeskActionKind::CancelLaunch)).Done());
  EXPECT_TRUE(doc->deskData.Empty());
  ASSERT_TRUE(Apply(CallOf(*doc, m)).Done());
  EXPECT_EQ(LatestCallOf(doc->deskData, key).n, 1);

  DeskAction postpone = On(*doc, m, DeskActionKind::Postpone);
  ASSERT_TRUE(Apply(postpone).Done());
  EXPECT_TRUE(doc->deskData.Empty());
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(LatestCallOf(doc->deskData, key).n, 1);
  DeskAction result = On(*doc, m, DeskActionKind::Result);
  result.result.winner = 1;
  result.result.score = "6/4 6/4";
  ASSERT_TRUE(Apply(result).Done());
  EXPECT_TRUE(doc->deskData.Empty());
}

TEST(DeskDataFile, ReadsWhatItWritesAndRefusesWhatItCannotTrust) {
  DeskData data;
  data.AddCall({12, 3, 7}, "14:32", "Court <1> & \"Éloi\"");
  data.AddCall({12, 3, 7, 1}, "09:05", "Central");
  data.AddCall({12, 3, 7}, "14:40", "Court 3");
  DeskData read;
  std::string error;
  ASSERT_TRUE(ParseDeskData(DeskDataBytes(data), read, &error)) << error;
  EXPECT_EQ(read, data);
  // A record of a kind this program does not know (written by a later one) is skipped.
  std::string later = DeskDataBytes(data);
  later.insert(later.find("<appel>"), "<annonce>\r\n<match>1.2.3</match>\r\n</annonce>\r\n");
  ASSERT_TRUE(ParseDeskData(later, read, &error)) << error;
  EXPECT_EQ(read, data);

  auto file = [](const std::string& calls) {
    return "<?xml version=\"1.0\"?>\r\n<bureau>\r\n" + calls + "</bureau>\r\n";
  };
  auto call = [](const char* key, const char* heure, const char* court) {
    return std::string("<appel><match>") + key + "</match><heure>" + heure + "</heure><court>" +
           court + "</court></appel>\r\n";
  };
  const std::string one = call("1.2.3", "10:00", "Court 1");
  const std::string bad[] = {
      "",
      "not xml at all",
      "<?xml version=\"1.0\"?>\r\n<planning>\r\n</planning>\r\n",
      file(call("1.2", "10:00", "Court 1")),
      file(call("1.2.3", "24:00", "Court 1")),
      file(call("1.2.3", "10:60", "Court 1")),
      file(call("1.2.3", "1:00", "Court 1")),
      file(call("1.2.3", "10:00", "")),
      file(call("1.2.3", "10:00", "\x02\x07")),
      file(one + one + one + one),
  };
  for (const std::string& bytes : bad) {
    DeskData d;
    d.AddCall({1, 2, 3}, "08:00", "x");
    EXPECT_FALSE(ParseDeskData(bytes, d, &error)) << bytes;
    EXPECT_TRUE(d.Empty());
    EXPECT_FALSE(error.empty());
  }
  ASSERT_TRUE(ParseDeskData(file(one + one + one), read));
  EXPECT_EQ(LatestCallOf(read, {1, 2, 3}).n, 3);
}

// --- the day on disk -----------------------------------------------------------------------

class CallFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    fs::create_directories(paths.tempFolder);
    SetClock(&clock);
  }
  void TearDown() override { SetClock(nullptr); }
  std::unique_ptr<CTressilDoc> Desk(CScreenRecorder& screen) {
    auto doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    doc->EnableRecovery();
    return doc;
  }

  TempDir tmp;
  DocumentPaths paths;
  CSettingsStore settings;
  CFixedClock clock{LocalTime{2010, 7, 12, 14, 32, 0, 1}};
};

// The .tsl holds exactly what it held before any call, the exchange file sent back is the
// same bytes, and the calls come back from their own file when the day is reopened.
TEST_F(CallFileTest, CallsLiveBesideTheDayAndNeverInItNorInTheExchangeFile) {
  CScreenRecorder screen;
  auto doc = Desk(screen);
  ASSERT_TRUE(doc->ImportChosenFile(kDemo));
  const std::string archive = doc->GetArchivePath();
  const std::string bureau = archive + ".bureau";
  EXPECT_FALSE(fs::exists(bureau));  // no calls, no file
  const std::string tslBefore = ReadBytes(archive);
  ASSERT_TRUE(doc->WritePlanning(tmp.File("before.pgx")));

  CMatch* first = Callable(*doc);
  CMatch* second = Callable(*doc, 1);
  ASSERT_TRUE(first && second);
  const std::string court = doc->tournoi.courts.back();
  ASSERT_TRUE(ApplyDeskAction(*doc, CallOf(*doc, *first)).Done());
  ASSERT_TRUE(ApplyDeskAction(*doc, CallOf(*doc, *second, court)).Done());
  ASSERT_TRUE(ApplyDeskAction(*doc, CallOf(*doc, *second, court)).Done());
  const DeskData called = doc->deskData;
  ASSERT_TRUE(doc->WritePlanning(tmp.File("after.pgx")));
  EXPECT_EQ(ReadBytes(tmp.File("after.pgx")), ReadBytes(tmp.File("before.pgx")));

  ASSERT_TRUE(doc->OnFileSave());
  EXPECT_EQ(ReadBytes(archive), tslBefore);
  ASSERT_TRUE(fs::exists(bureau));
  DeskData onDisk;
  ASSERT_TRUE(ParseDeskData(ReadBytes(bureau), onDisk));
  EXPECT_EQ(onDisk, called);

  CScreenRecorder other;
  auto reopened = Desk(other);
  ASSERT_TRUE(reopened->OpenPlanning(archive));
  EXPECT_EQ(reopened->deskData, called);
  EXPECT_TRUE(other.messages.empty());

  // Every call undone and saved: the file goes, the day is as it was.
  while (!doc->deskData.Empty()) ASSERT_TRUE(doc->Undo());
  ASSERT_TRUE(doc->OnFileSave());
  EXPECT_FALSE(fs::exists(bureau));
  EXPECT_EQ(ReadBytes(archive), tslBefore);
}

TEST_F(CallFileTest, AnOldDayWithoutTheFileOpensAsBefore) {
  // A day archived by a program that knew no calls.
  const std::string day = tmp.File("waiting.tsl");
  fs::copy_file(std::string(TRESSIL_FIXTURES) + "/document/waiting.tsl", day);
  CScreenRecorder screen;
  auto doc = Desk(screen);
  ASSERT_TRUE(doc->OnOpenDocument(day));
  EXPECT_FALSE(doc->matches.empty());
  EXPECT_TRUE(doc->deskData.Empty());
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_TRUE(screen.errors.empty());
  const std::string read = Snapshot(*doc);
  ASSERT_TRUE(doc->OnSaveDocument(day));
  EXPECT_FALSE(fs::exists(day + ".bureau"));
  CScreenRecorder again;
  auto reopened = Desk(again);
  ASSERT_TRUE(reopened->OnOpenDocument(day));
  EXPECT_EQ(Snapshot(*reopened), read);
}

TEST_F(CallFileTest, ADamagedFileIsSaidAndKeptAsideTheDayOpensWithoutIt) {
  CScreenRecorder screen;
  auto doc = Desk(screen);
  ASSERT_TRUE(doc->ImportChosenFile(kDay));
  const std::string archive = doc->GetArchivePath();
  const std::string damaged =
      "<?xml version=\"1.0\"?>\r\n<bureau><appel><match>x</match></appel></bureau>";
  WriteBytes(archive + ".bureau", damaged);

  CScreenRecorder other;
  auto reopened = Desk(other);
  ASSERT_TRUE(reopened->OpenPlanning(archive));
  EXPECT_TRUE(reopened->deskData.Empty());
  ASSERT_EQ(other.messages.size(), 1u);
  EXPECT_EQ(other.messages[0].icon, ICON_WARNING);
  EXPECT_NE(other.messages[0].text.find("Données de la table illisibles"), std::string::npos);
  EXPECT_NE(other.messages[0].text.find("appel d'un match inconnu : x"), std::string::npos)
      << other.messages[0].text;
  EXPECT_FALSE(fs::exists(archive + ".bureau"));
  std::vector<std::string> aside;
  for (const auto& e : fs::directory_iterator(fs::path(archive).parent_path()))
    if (e.path().filename().string().find(".bureau.illisible-") != std::string::npos)
      aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), damaged);
  EXPECT_NE(other.messages[0].text.find(aside[0]), std::string::npos);
}

// The calls of unsaved work come back with it after a crash, or go aside with it.
TEST_F(CallFileTest, RecoveryKeepsTheCallsWithTheDay) {
  std::string archive;
  DeskData called;
  for (const bool restore : {true, false}) {
    {
      CScreenRecorder screen;
      auto doc = Desk(screen);
      if (!archive.empty()) screen.yesNoAnswers.push_back(true);  // replace the archived day
      ASSERT_TRUE(doc->ImportChosenFile(kDay));
      archive = doc->GetArchivePath();
      ASSERT_NE(Callable(*doc), nullptr);
      ASSERT_TRUE(ApplyDeskAction(*doc, CallOf(*doc, *Callable(*doc))).Done());
      called = doc->deskData;
      doc->FlushRecovery();
      ASSERT_TRUE(fs::exists(RecoveryPathFor(archive) + ".bureau"));
    }  // gone without a save
    CScreenRecorder screen;
    auto doc = Desk(screen);
    ASSERT_TRUE(doc->OpenPlanning(archive));
    EXPECT_TRUE(doc->deskData.Empty());
    screen.yesNoAnswers.push_back(restore);
    EXPECT_EQ(doc->OfferRecovery(), restore);
    if (!restore) {
      EXPECT_FALSE(fs::exists(RecoveryPathFor(archive) + ".bureau"));
      // Kept aside, the calls beside the day's work.
      std::vector<std::string> aside;
      for (const auto& e : fs::directory_iterator(fs::path(archive).parent_path()))
        if (e.path().filename().string().ends_with(".bureau") &&
            e.path().filename().string().find(".recup-20") != std::string::npos)
          aside.push_back(e.path());
      ASSERT_EQ(aside.size(), 1u);
      DeskData kept;
      ASSERT_TRUE(ParseDeskData(ReadBytes(aside[0]), kept));
      EXPECT_EQ(kept, called);
      continue;
    }
    EXPECT_EQ(doc->deskData, called);
    ASSERT_TRUE(doc->OnFileSave());
    doc->FlushRecovery();
    EXPECT_FALSE(fs::exists(RecoveryPathFor(archive) + ".bureau"));
    DeskData onDisk;
    ASSERT_TRUE(ParseDeskData(ReadBytes(archive + ".bureau"), onDisk));
    EXPECT_EQ(onDisk, called);
    // Saved: the next import of the day starts again from the archive with its calls.
    fs::remove(archive + ".bureau");
  }
}

// Importing the day again keeps the calls of the matches still to play.
TEST_F(CallFileTest, ImportingTheDayAgainKeepsCallsOfMatchesStillToPlay) {
  CScreenRecorder screen;
  auto doc = Desk(screen);
  ASSERT_TRUE(doc->ImportChosenFile(kDemo));
  CMatch* m = Callable(*doc);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ApplyDeskAction(*doc, CallOf(*doc, *m)).Done());
  const DeskData called = doc->deskData;
  ASSERT_TRUE(doc->OnFileSave());
  screen.yesNoAnswers.push_back(true);  // the day is archived already: replace it
  ASSERT_TRUE(doc->ImportChosenFile(kDemo));
  EXPECT_EQ(doc->deskData, called);
  EXPECT_TRUE(fs::exists(doc->GetArchivePath() + ".bureau"));
}
