// Two writers on one day: the hold of a read-modify-write, the desk's lock file, and the
// desk's saves when the day was changed outside.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/DayLock.h"
#include "document/Desk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

// A process id that is no process: a child that has ended and been reaped.
long GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace

TEST(DayWriteLock, HoldersInTwoProcessesTakeTurnsAndHoldsInOneProcessNest) {
  TempDir tmp;
  fs::create_directories(tmp.File("T"));
  const std::string day = tmp.File("T/day.tsl");
  const std::string done = tmp.File("child-done");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CDayWriteLock hold(day);
    (void)!::write(ready[1], "x", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    WriteBytes(done, "done");  // the last thing done while holding
    ::_exit(hold.Held() ? 0 : 2);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  {
    CDayWriteLock hold(day);
    ASSERT_TRUE(hold.Held()) << hold.Reason();
    EXPECT_TRUE(fs::exists(done));  // only once the other holder let go
    CDayWriteLock again(day);       // a save inside a command's hold
    EXPECT_TRUE(again.Held());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::close(ready[0]);
  ::close(ready[1]);

  // A folder that is not there says why, and is not made.
  CDayWriteLock blocked(tmp.File("absent/day.tsl"));
  EXPECT_FALSE(fs::exists(tmp.File("absent")));
  EXPECT_FALSE(blocked.Held());
  EXPECT_FALSE(blocked.Reason().empty());
}

TEST(DeskLock, HeldByALiveDeskTakenOverWhenStaleReleasedOnlyByItsOwner) {
  TempDir tmp;
  const std::string day = tmp.File("day.tsl");
  const std::string lockFile = DeskLockPathFor(day);
  EXPECT_EQ(lockFile, day + ".verrou");
  const std::string me = HostName() + "\n" + std::to_string(::getpid()) + "\n";

  struct Case {
    const char* what;
    std::string file;  // the lock file found; "" for none
    bool taken;        // our Acquire succeeds
  };
  const Case cases[] = {
      {"none", "", true},
      {"stale on this host", HostName() + "\n" + std::to_string(GonePid()) + "\n", true},
      {"unreadable", "garbage", true},
      {"live on this host", HostName() + "\n1\n", false},
      {"on another host", "elsewhere.invalid\n" + std::to_string(GonePid()) + "\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RemoveFile(lockFile);
    if (!c.file.empty()) WriteBytes(lockFile, c.file);
    CDeskLock lock;
    DeskLockOwner other;
    EXPECT_EQ(lock.Acquire(day, &other), c.taken);
    if (c.taken) {
      EXPECT_EQ(ReadBytes(lockFile), me);
      const auto holder = DeskLockHolder(day);
      ASSERT_TRUE(holder.has_value());
      EXPECT_EQ(holder->pid, ::getpid());
      lock.Release();
      EXPECT_FALSE(fs::exists(lockFile));
      EXPECT_FALSE(DeskLockHolder(day).has_value());
    } else {
      EXPECT_EQ(other.host + "\n" + std::to_string(other.pid) + "\n", c.file);
      lock.Release();
      EXPECT_EQ(ReadBytes(lockFile), c.file);  // someone else's: left alone
    }
  }
}

class OutsideChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    fs::create_directories(paths.tempFolder);
    doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    doc->EnableRecovery();
    doc->EnableDeskLock();
    doc->onDayReloaded = [this] { ++reloads; };
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    archive = doc->GetArchivePath();
    screen.Reset();
  }
  // The desk ticks an arrival.
  void DeskWork() {
    ASSERT_TRUE(ToggleArrival(*doc, doc->matches[0], 1));
    doc->FlushRecovery();
  }
  // What tressil-cli desk does to the day meanwhile: read, change, write whole.
  std::string OutsideWrite() {
    CScreenRecorder other;
    CTressilDoc cli(paths, other, other, settings);
    EXPECT_TRUE(cli.OnOpenDocument(archive));
    cli.matches[1].boite.note = "from the command line";
    EXPECT_TRUE(cli.OnSaveDocument(archive));
    return ReadBytes(archive);
  }
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(archive).parent_path()))
      if (e.path().filename().string().find(".tsl.recup-") != std::string::npos)
        out.push_back(e.path());
    return out;
  }

  TempDir tmp;
  DocumentPaths paths;
  CScreenRecorder screen;
  CSettingsStore settings;
  std::unique_ptr<CTressilDoc> doc;
  std::string archive;
  int reloads = 0;
};

TEST_F(OutsideChangeTest, TheDeskHoldsItsDayAndLetsGoOfIt) {
  const auto holder = DeskLockHolder(archive);
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->pid, ::getpid());
  doc->OnNewDocument();
  EXPECT_FALSE(fs::exists(DeskLockPathFor(archive)));
  ASSERT_TRUE(doc->OpenPlanning(archive));
  EXPECT_TRUE(fs::exists(DeskLockPathFor(archive)));
  doc.reset();
  EXPECT_FALSE(fs::exists(DeskLockPathFor(archive)));

  // A day a live desk elsewhere holds: the user is asked. No: shown read-only, a change is
  // refused and the day on disk comes back; nothing is saved and the lock stays the other's.
  const std::string held = "elsewhere.invalid\n4242\n";
  WriteBytes(DeskLockPathFor(archive), held);
  const std::string onDisk = ReadBytes(archive);
  CTressilDoc second(paths, screen, screen, settings);
  second.EnableRecovery();
  second.EnableDeskLock();
  screen.yesNoAnswers = {false};
  ASSERT_TRUE(second.OpenPlanning(archive));
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_NE(screen.questions[0].find("elsewhere.invalid (processus 4242)"), std::string::npos)
      << screen.questions[0];
  ASSERT_TRUE(second.ReadOnlyHolder().has_value());
  EXPECT_EQ(second.ReadOnlyHolder()->pid, 4242);
  ToggleArrival(second, second.matches[0], 1);
  EXPECT_FALSE(second.IsModified());
  EXPECT_EQ(Snapshot(second), onDisk);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text.find("Lecture seule\t"), 0u) << screen.messages[0].text;
  EXPECT_TRUE(second.SaveModified());  // nothing to save, nothing asked
  second.FlushRecovery();
  EXPECT_FALSE(fs::exists(second.GetRecoveryPath()));
  EXPECT_EQ(ReadBytes(archive), onDisk);
  EXPECT_EQ(ReadBytes(DeskLockPathFor(archive)), held);

  // Opened again, it is asked again. Yes: the lock is taken over, the day worked on.
  screen.Reset();
  screen.yesNoAnswers = {true};
  ASSERT_TRUE(second.OpenPlanning(archive));
  EXPECT_EQ(screen.questions.size(), 1u);
  EXPECT_FALSE(second.ReadOnlyHolder().has_value());
  EXPECT_EQ(DeskLockHolder(archive)->pid, ::getpid());
  ASSERT_TRUE(ToggleArrival(second, second.matches[0], 1));
  EXPECT_TRUE(second.IsModified());
  ASSERT_TRUE(second.OnFileSave());
  EXPECT_EQ(ReadBytes(archive), Snapshot(second));

  // Taken over in its turn by the other desk: this one's next save warns once, and leaving
  // does not remove the other's lock.
  WriteBytes(DeskLockPathFor(archive), held);
  ASSERT_TRUE(ToggleArrival(second, second.matches[0], 2));
  ASSERT_TRUE(second.OnAutoSave());
  ASSERT_TRUE(ToggleArrival(second, second.matches[0], 2));
  ASSERT_TRUE(second.OnAutoSave());
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text.find("Planning déjà ouvert\t"), 0u);
  second.OnNewDocument();
  EXPECT_EQ(ReadBytes(DeskLockPathFor(archive)), held);
}

// Two desk processes: the first holds the day; the second, refused by its user, leaves it
// read-only and, when it goes, leaves the first one's lock, so that the command line still
// refuses the day.
TEST_F(OutsideChangeTest, ASecondDeskLeavesTheFirstOnesLockWhenItGoes) {
  doc.reset();  // the day is free
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    CScreenRecorder own;
    CTressilDoc desk(paths, own, own, settings);
    desk.EnableDeskLock();
    if (!desk.OpenPlanning(archive)) ::_exit(3);
    (void)!::write(ready[1], "x", 1);
    for (;;) ::pause();
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(DeskLockHolder(archive)->pid, first);
  {
    CScreenRecorder own;
    CTressilDoc second(paths, own, own, settings);
    second.EnableRecovery();
    second.EnableDeskLock();
    own.yesNoAnswers = {false};
    ASSERT_TRUE(second.OpenPlanning(archive));
    EXPECT_TRUE(second.ReadOnlyHolder().has_value());
  }
  ASSERT_TRUE(DeskLockHolder(archive).has_value());
  EXPECT_EQ(DeskLockHolder(archive)->pid, first);
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  EXPECT_FALSE(DeskLockHolder(archive).has_value());  // gone: stale
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(OutsideChangeTest, TheAutosaveNeverReplacesAnOutsideChange) {
  DeskWork();
  const std::string outside = OutsideWrite();
  const std::string desk = Snapshot(*doc);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(doc->OnAutoSave());
  EXPECT_EQ(ReadBytes(archive), outside);
  EXPECT_EQ(ReadBytes(doc->GetRecoveryPath()), desk);  // the desk's work is kept there
  EXPECT_TRUE(doc->IsModified());
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].icon, ICON_WARNING);
  EXPECT_EQ(screen.messages[0].text.find("Enregistrement automatique suspendu\t"), 0u);
  EXPECT_TRUE(screen.questions.empty());
  EXPECT_TRUE(screen.errors.empty());
}

TEST_F(OutsideChangeTest, AnExplicitSaveAsksWhetherToReplaceOrKeepTheDesksDayAside) {
  // Cancel: nothing written, nothing reopened.
  DeskWork();
  std::string outside = OutsideWrite();
  screen.yesNoCancelAnswers = {Answer::Cancel};
  EXPECT_FALSE(doc->OnFileSave());
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_EQ(screen.questions[0].find("Le planning du Samedi 12/07/2010 a été modifié hors de"), 0u)
      << screen.questions[0];
  EXPECT_EQ(ReadBytes(archive), outside);
  EXPECT_TRUE(doc->IsModified());

  // Yes: the desk's day replaces it; saved, the next save asks nothing.
  screen.yesNoCancelAnswers = {Answer::Yes};
  ASSERT_TRUE(doc->OnFileSave());
  EXPECT_EQ(ReadBytes(archive), Snapshot(*doc));
  DeskWork();
  ASSERT_TRUE(doc->OnFileSave());
  EXPECT_EQ(screen.questions.size(), 2u);

  // No: the desk's day kept aside under a dated name, the changed day reopened.
  DeskWork();
  const std::string desk = Snapshot(*doc);
  outside = OutsideWrite();
  screen.yesNoCancelAnswers = {Answer::No};
  EXPECT_FALSE(doc->OnFileSave());
  EXPECT_EQ(screen.questions.size(), 3u);
  EXPECT_EQ(ReadBytes(archive), outside);
  EXPECT_EQ(Snapshot(*doc), outside);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(reloads, 1);
  const auto aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), desk);
  EXPECT_NE(screen.questions[2].find(fs::path(aside[0]).filename().string()), std::string::npos);
  doc->FlushRecovery();
  EXPECT_FALSE(fs::exists(doc->GetRecoveryPath()));
}

TEST_F(OutsideChangeTest, ARecoveryOlderThanItsDayIsOfferedWithAWordAndItsSaveAsks) {
  DeskWork();
  const std::string desk = Snapshot(*doc);
  const std::string recovery = doc->GetRecoveryPath();
  doc.reset();  // as if killed: the recovery file stays
  ASSERT_TRUE(fs::exists(recovery));
  fs::last_write_time(recovery, fs::last_write_time(archive) - std::chrono::seconds(5));
  const std::string outside = OutsideWrite();  // the command line writes the day after

  {
    CScreenRecorder next;
    CTressilDoc restarted(paths, next, next, settings);
    restarted.EnableRecovery();
    next.yesNoAnswers = {true};
    ASSERT_TRUE(restarted.OfferRecovery());
    ASSERT_EQ(next.questions.size(), 1u);
    EXPECT_NE(next.questions[0].find("le planning a été enregistré depuis"), std::string::npos)
        << next.questions[0];
    EXPECT_EQ(Snapshot(restarted), desk);
    next.yesNoCancelAnswers = {Answer::Cancel};
    EXPECT_FALSE(restarted.OnFileSave());
    EXPECT_EQ(next.questions.size(), 2u);
    EXPECT_EQ(ReadBytes(archive), outside);
    restarted.FlushRecovery();
  }  // gone too, its recovery file left

  // One that holds exactly the day (killed between the save and its removal) goes quietly.
  CScreenRecorder third;
  CTressilDoc again(paths, third, third, settings);
  WriteBytes(recovery, ReadBytes(archive));
  fs::last_write_time(recovery, fs::last_write_time(archive) - std::chrono::seconds(5));
  EXPECT_FALSE(again.OfferRecovery());
  EXPECT_TRUE(third.questions.empty());
  EXPECT_FALSE(fs::exists(recovery));
}
