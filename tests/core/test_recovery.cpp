// Unsaved desk work kept beside the archive: what a killed program leaves, what the next
// start offers, and what a save or "Non" removes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/Desk.h"
#include "document/DayLock.h"
#include "document/Recovery.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "text/Strings.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

// The desk's work of a morning through the desk's own operations: arrivals, launches,
// results, a payment.
void DeskAction(CTressilDoc& doc, int step) {
  CMatch& m = doc.matches[static_cast<size_t>(step) % doc.matches.size()];
  switch (step % 4) {
    case 0: ToggleArrival(doc, m, 1 + step % 2); break;
    case 1: LaunchMatch(doc, m); break;
    case 2: {
      MatchSheetValues values = OpenMatchSheet(m);
      values.score = "6/" + std::to_string(step % 5) + " 6/1";
      values.winner = 1;
      values.resultEdited = true;
      ValidateMatchSheet(doc, m, values);
      break;
    }
    case 3:
      if (!doc.joueurs.empty()) doc.joueurs[0].montantEspece = static_cast<float>(step);
      PlayerSheetValidated(doc);
      break;
  }
}

std::vector<std::string> Strays(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.path().filename().string().ends_with(".tmp")) out.push_back(e.path());
  return out;
}

class RecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    fs::create_directories(paths.tempFolder);
  }
  // A desk program: recovery on, the day imported and archived.
  std::unique_ptr<CTressilDoc> StartDesk(CScreenRecorder& screen) {
    auto doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    doc->EnableRecovery();
    return doc;
  }
  // The day imported by a desk that has gone since; its archive.
  std::string ImportedDay() {
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    EXPECT_TRUE(doc->ImportChosenFile(kDay));
    return doc->GetArchivePath();
  }

  TempDir tmp;
  DocumentPaths paths;
  CSettingsStore settings;
};

}  // namespace

TEST_F(RecoveryTest, KilledDeskComesBackWithEveryActionAtTheNextStart) {
  int pipeFd[2];
  ASSERT_EQ(::pipe(pipeFd), 0);
  std::string archive;
  {
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    archive = doc->GetArchivePath();
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The desk at work, then killed without a chance to save.
    ::close(pipeFd[0]);
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    if (!doc->OpenPlanning(archive)) ::_exit(3);
    for (int step = 0; step < 40; ++step) DeskAction(*doc, step);
    // Last, both players of a match not started arrive: it joins the waiting list.
    for (auto& m : doc->matches) {
      if (!m->IsStarted() && m->heureArrivee1.empty() &&
          m->heureArrivee2.empty() && ToggleArrival(*doc, *m, 1) && ToggleArrival(*doc, *m, 2))
        break;
    }
    doc->FlushRecovery();  // "within a few ms": the state once the disk has it
    // The waiting list as match indices on the first line, then the whole day.
    std::string expected;
    for (size_t i = 0; i < doc->matches.attente.size(); ++i)
      expected += std::to_string(doc->matches.IndexOf(doc->matches.attente[i])) + " ";
    expected += "\n" + Snapshot(*doc);
    (void)!::write(pipeFd[1], expected.data(), expected.size());
    ::close(pipeFd[1]);
    for (;;) ::pause();
  }
  ::close(pipeFd[1]);
  std::string expected;
  char buf[4096];
  for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) expected.append(buf, n);
  ::close(pipeFd[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string expectedWaiting = expected.substr(0, expected.find('\n'));
  expected.erase(0, expectedWaiting.size() + 1);
  ASSERT_FALSE(expected.empty());
  ASSERT_FALSE(expectedWaiting.empty());  // the last two arrivals made one match wait

  // The next start: the last day reopened, then the recovery offered.
  CScreenRecorder screen;
  auto doc = StartDesk(screen);
  ASSERT_TRUE(doc->OpenPlanning(archive));
  const std::string saved = Snapshot(*doc);
  EXPECT_NE(saved, expected);  // the archive has none of the morning's work
  screen.yesNoAnswers.push_back(true);
  ASSERT_TRUE(doc->OfferRecovery());
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_NE(screen.questions[0].find("Samedi 12/07/2010"), std::string::npos) << screen.questions[0];
  EXPECT_EQ(Snapshot(*doc), expected);
  // The waiting list as the desk left it: written after the action's last step.
  std::string waiting;
  for (size_t i = 0; i < doc->matches.attente.size(); ++i)
    waiting += std::to_string(doc->matches.IndexOf(doc->matches.attente[i])) + " ";
  EXPECT_EQ(waiting, expectedWaiting);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->GetPathName(), archive);
  EXPECT_EQ(doc->GetTitle(), doc->tournoi.GetTitle());
  EXPECT_EQ(ReadBytes(archive), saved);  // saved only when the desk says so

  // Saving makes it the day and removes the recovery files: the gone desk's, taken back,
  // and this desk's own.
  ASSERT_TRUE(doc->OnFileSave());
  doc->FlushRecovery();
  EXPECT_FALSE(fs::exists(RecoveryPathFor(archive)));
  EXPECT_FALSE(fs::exists(RecoveryPathFor(archive, {HostName(), child})));
  CScreenRecorder again;
  auto third = StartDesk(again);
  EXPECT_FALSE(third->OfferRecovery());
  EXPECT_TRUE(again.questions.empty());
  ASSERT_TRUE(third->OpenPlanning(archive));
  EXPECT_EQ(Snapshot(*third), expected);
}

TEST_F(RecoveryTest, KilledAtAnyMomentTheRecoveryFileIsWholeAndNoStrayOutlivesTheNextWrite) {
  const std::string archive = ImportedDay();
  std::mt19937 random(12345);
  for (int round = 0; round < 6; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      CScreenRecorder screen;
      auto doc = StartDesk(screen);
      doc->OpenPlanning(archive);
      for (int step = 0;; ++step) DeskAction(*doc, step);
    }
    const std::string recovery = RecoveryPathFor(archive, {HostName(), child});
    if (round == 0) {
      // A slow start (sanitizers, a loaded machine) must not end every round before the first
      // change: the first kill waits for a recovery file to exist.
      for (int i = 0; i < 2000 && !fs::exists(recovery); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (fs::exists(recovery)) {
      CTournoi t;
      CMatches m;
      CJoueurs j;
      EXPECT_TRUE(LoadDayArchive(ReadBytes(recovery), t, m, j)) << "round " << round;
    }
  }
  // The next desk's first change takes over whatever the kills left.
  CScreenRecorder screen;
  auto doc = StartDesk(screen);
  screen.yesNoAnswers.push_back(true);
  ASSERT_TRUE(doc->OfferRecovery());
  DeskAction(*doc, 1);
  doc->FlushRecovery();
  EXPECT_EQ(Strays(paths.planningFolder), std::vector<std::string>{});
}

TEST_F(RecoveryTest, NoKeepsItAsideAndSaveOrNonRemoveIt) {
  CScreenRecorder screen;
  auto doc = StartDesk(screen);
  ASSERT_TRUE(doc->ImportChosenFile(kDay));
  const std::string archive = doc->GetArchivePath();
  const std::string recovery = RecoveryPathFor(archive);
  const std::string saved = Snapshot(*doc);
  // An import is saved at once: nothing to recover.
  doc->FlushRecovery();
  EXPECT_FALSE(fs::exists(recovery));

  DeskAction(*doc, 0);
  doc->FlushRecovery();
  ASSERT_TRUE(fs::exists(recovery));
  const std::string worked = Snapshot(*doc);
  EXPECT_EQ(ReadBytes(recovery), worked);

  // Cancel at closing keeps it, "Non" removes it.
  screen.yesNoCancelAnswers = {Answer::Cancel, Answer::No};
  EXPECT_FALSE(doc->SaveModified());
  doc->FlushRecovery();
  EXPECT_TRUE(fs::exists(recovery));
  EXPECT_TRUE(doc->SaveModified());
  doc->FlushRecovery();
  EXPECT_FALSE(fs::exists(recovery));

  // Left by a crash, refused at the next start: kept under a dated name, never offered again.
  DeskAction(*doc, 1);
  doc->FlushRecovery();
  const std::string left = ReadBytes(recovery);
  doc.reset();
  CScreenRecorder next;
  auto second = StartDesk(next);
  ASSERT_TRUE(second->OpenPlanning(archive));
  next.yesNoAnswers.push_back(false);
  EXPECT_FALSE(second->OfferRecovery());
  EXPECT_EQ(next.questions.size(), 1u);
  EXPECT_EQ(Snapshot(*second), saved);
  EXPECT_FALSE(second->IsModified());
  EXPECT_FALSE(fs::exists(recovery));
  std::vector<std::string> aside;
  for (const auto& e : fs::directory_iterator(fs::path(archive).parent_path()))
    if (e.path().filename().string().starts_with(fs::path(archive).filename().string() +
                                                 ".recup-20"))
      aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), left);
  EXPECT_NE(next.questions[0].find(fs::path(aside[0]).filename().string()), std::string::npos)
      << next.questions[0];
  EXPECT_FALSE(second->OfferRecovery());
  EXPECT_EQ(next.questions.size(), 1u);

  // One older than its day (the day was saved after it) is offered all the same, with a
  // word that the day changed since; No keeps it aside too.
  WriteBytes(recovery, left);
  fs::last_write_time(recovery, fs::last_write_time(archive) - std::chrono::hours(1));
  next.yesNoAnswers.push_back(false);
  EXPECT_FALSE(second->OfferRecovery());
  ASSERT_EQ(next.questions.size(), 2u);
  EXPECT_NE(next.questions[1].find("le planning a été enregistré depuis"), std::string::npos);
  EXPECT_FALSE(fs::exists(recovery));
}

TEST_F(RecoveryTest, OffUnlessAskedFor) {
  CScreenRecorder screen;
  CTressilDoc doc(paths, screen, screen, settings);
  ASSERT_TRUE(doc.ImportChosenFile(kDay));
  DeskAction(doc, 0);
  doc.FlushRecovery();
  EXPECT_FALSE(fs::exists(doc.GetRecoveryPath()));
}

TEST(RecoveryNames, NameTheDayAndTheDeskThatWritesThem) {
  const DeskLockOwner desk{"club-pc.local", 4242};
  const std::string path = RecoveryPathFor("/p/T/2010-07-12.tsl", desk);
  EXPECT_EQ(path, "/p/T/2010-07-12.tsl.recup.club-pc.local.4242");
  EXPECT_EQ(ArchivePathOfRecovery(path), "/p/T/2010-07-12.tsl");
  EXPECT_EQ(RecoveryOwner(path), desk);
  // A program of before wrote one without a desk: it is a recovery file all the same.
  EXPECT_EQ(ArchivePathOfRecovery("/p/T/2010-07-12.tsl.recup"), "/p/T/2010-07-12.tsl");
  EXPECT_EQ(RecoveryOwner("/p/T/2010-07-12.tsl.recup"), std::nullopt);
  // Kept aside, under the day's name whoever wrote it, or anything else: none.
  for (const char* other : {"/p/T/2010-07-12.tsl.recup-2026-12-16_14h05m12",
                            "/p/T/2010-07-12.tsl.recup-2026-12-16_14h05m12-2",
                            "/p/T/2010-07-12.tsl.recup.club-pc.x", "/p/T/2010-07-12.tsl.recup.4242",
                            "/p/T/.tsl.recup", "/p/T/2010-07-12.tsl", "/p/T/x.recup"}) {
    EXPECT_EQ(ArchivePathOfRecovery(other), "") << other;
  }
  EXPECT_EQ(SetAsideName(path, 0).rfind("/p/T/2010-07-12.tsl.recup-", 0), 0u);
}

// Two desk processes on one day: each keeps its own recovery file; a save of one never
// removes or overwrites the other's, and only a gone desk's is offered.
TEST_F(RecoveryTest, TwoDesksOnOneDayKeepTheirOwnRecoveryAndOnlyAGoneOnesIsOffered) {
  const std::string archive = ImportedDay();
  int toParent[2], toChild[2];
  ASSERT_EQ(::pipe(toParent), 0);
  ASSERT_EQ(::pipe(toChild), 0);
  const pid_t desk = ::fork();
  ASSERT_GE(desk, 0);
  if (desk == 0) {
    // Desk B: a change not saved, then it waits, at work, until it is killed.
    ::close(toParent[0]);
    ::close(toChild[1]);
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    if (!doc->OpenPlanning(archive)) ::_exit(3);
    DeskAction(*doc, 2);
    doc->FlushRecovery();
    const std::string work = Snapshot(*doc);
    (void)!::write(toParent[1], work.data(), work.size());
    ::close(toParent[1]);
    char c;
    (void)!::read(toChild[0], &c, 1);
    for (;;) ::pause();
  }
  ::close(toParent[1]);
  ::close(toChild[0]);
  std::string deskWork;
  char buf[4096];
  for (ssize_t n; (n = ::read(toParent[0], buf, sizeof buf)) > 0;) deskWork.append(buf, n);
  ::close(toParent[0]);
  ASSERT_FALSE(deskWork.empty());
  const std::string deskRecovery = RecoveryPathFor(archive, {HostName(), desk});
  ASSERT_EQ(ReadBytes(deskRecovery), deskWork);

  // Desk A, this process: saves, changes, saves again.
  CScreenRecorder screen;
  auto doc = StartDesk(screen);
  ASSERT_TRUE(doc->OpenPlanning(archive));
  DeskAction(*doc, 0);
  doc->FlushRecovery();
  EXPECT_NE(doc->GetRecoveryPath(), deskRecovery);
  ASSERT_TRUE(doc->OnFileSave());
  DeskAction(*doc, 1);
  doc->FlushRecovery();
  ASSERT_TRUE(fs::exists(doc->GetRecoveryPath()));
  EXPECT_EQ(ReadBytes(deskRecovery), deskWork);  // B's work untouched by A's saves

  // A third desk starting now offers neither: both owners are at work.
  {
    CScreenRecorder third;
    auto starting = StartDesk(third);
    EXPECT_FALSE(starting->OfferRecovery());
    EXPECT_TRUE(third.questions.empty());
  }
  // A saves once more and leaves; B is killed.
  ASSERT_TRUE(doc->OnFileSave());
  doc.reset();
  EXPECT_EQ(ReadBytes(deskRecovery), deskWork);
  ::kill(desk, SIGKILL);
  ::waitpid(desk, nullptr, 0);
  ::close(toChild[1]);
  // B is gone: its work, and only it, is offered; taken back whole.
  CScreenRecorder next;
  auto restarted = StartDesk(next);
  next.yesNoAnswers = {true};
  ASSERT_TRUE(restarted->OfferRecovery());
  EXPECT_EQ(next.questions.size(), 1u);
  EXPECT_EQ(Snapshot(*restarted), deskWork);
}
