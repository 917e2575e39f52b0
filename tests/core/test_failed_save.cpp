// A save that fails before the desk leaves its day (quit, another day, an import, a new
// day): what asked for it does not happen, the desk stays on its day with its work, and may
// keep it aside. The disk is really full (a small tmpfs) where the test may mount one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/ArchiveDays.h"
#include "document/Desk.h"
#include "document/Recovery.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

std::vector<std::string> FilesNamed(const std::string& folder, const std::string& part) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.path().filename().string().find(part) != std::string::npos) out.push_back(e.path());
  return out;
}

class FailedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    fs::create_directories(paths.planningFolder);
    fs::create_directories(paths.tempFolder);
    disk = std::make_unique<FullDiskFolder>(paths.planningFolder);
    reason = SystemReason(disk->Error());
    doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    doc->EnableRecovery();
    doc->EnableDeskLock();
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    archive = doc->GetArchivePath();
    saved = ReadBytes(archive);
    ASSERT_TRUE(ToggleArrival(*doc, doc->matches[0], 1));
    doc->FlushRecovery();
    worked = Snapshot(*doc);
    screen.Reset();
  }
  void TearDown() override {
    doc.reset();
    disk.reset();
  }
  void FillDisk() {
    if (!disk->Usable()) GTEST_SKIP() << disk->Why();
    disk->Fill();
  }
  // The desk is still on its day, with its work, which is still in its recovery file.
  void ExpectDeskKeptItsDay() {
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Snapshot(*doc), worked);
    EXPECT_EQ(doc->GetPathName(), archive);
    EXPECT_EQ(ReadBytes(archive), saved);
    doc->FlushRecovery();
    EXPECT_EQ(ReadBytes(doc->GetRecoveryPath()), worked);
  }

  TempDir tmp;
  DocumentPaths paths;
  CScreenRecorder screen;
  CSettingsStore settings;
  std::unique_ptr<FullDiskFolder> disk;
  std::string reason;  // what a write on the full disk meets
  std::unique_ptr<CTressilDoc> doc;
  std::string archive, saved, worked;
};

}  // namespace

TEST_F(FailedSaveTest, EveryWayOfLeavingTheDayStopsWhenItsSaveFails) {
  // A second day archived beside it, and an exchange file to import: both would replace
  // the desk's day if the failed save let them go on.
  const std::string other = archive.substr(0, archive.size() - 4) + "-autre.tsl";
  WriteBytes(other, saved);
  fs::copy_file(kDay, doc->GetIncomingExchangePath());
  FillDisk();
  const struct {
    const char* what;
    std::function<bool()> leave;
  } ways[] = {
      {"quit", [&] { return doc->SaveModified(); }},
      {"open another day", [&] { return OpenArchivedDay(*doc, other); }},
      {"import a file", [&] { return doc->OnImportFile([&] { return std::optional(kDay); }); }},
      {"import from this machine", [&] { return doc->OnImportLocal(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    screen.Reset();
    screen.messages.push_back({ICON_WARNING, "a warning the desk has not read yet"});
    screen.yesNoCancelAnswers = {Answer::Yes, Answer::Cancel};  // save; keep nothing aside
    EXPECT_FALSE(way.leave());
    // One question says why and what can be done; no box before it.
    ASSERT_EQ(screen.questions.size(), 2u);
    EXPECT_NE(screen.questions[1].find(reason), std::string::npos) << screen.questions[1];
    EXPECT_NE(screen.questions[1].find(doc->tournoi.date), std::string::npos);
    EXPECT_TRUE(screen.errors.empty());
    EXPECT_EQ(screen.clears, 0);  // the messages stay
    ExpectDeskKeptItsDay();
  }
  // Cancel at the save question cancels too, without a word.
  screen.Reset();
  screen.yesNoCancelAnswers = {Answer::Cancel};
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_EQ(screen.questions.size(), 1u);

  // Room again: the same leaving saves the day and goes on.
  disk->Free();
  screen.yesNoCancelAnswers = {Answer::Yes};
  ASSERT_TRUE(doc->SaveModified());
  EXPECT_EQ(ReadBytes(archive), worked);
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(FailedSaveTest, TheDayIsKeptAsideBesideItOrInAFolderThePickerGives) {
  FillDisk();
  const std::string stick = tmp.File("stick");  // not on the full disk
  fs::create_directories(stick);
  // Beside the day: the disk is full there too, so it is asked again with that reason; the
  // folder dialog cancelled goes back to the question; then the stick.
  screen.yesNoCancelAnswers = {Answer::Yes, Answer::Yes, Answer::No, Answer::No};
  screen.folders = {std::nullopt, stick};
  EXPECT_FALSE(doc->SaveModified());
  ASSERT_EQ(screen.questions.size(), 4u);
  EXPECT_NE(screen.questions[2].find(".tsl.recup-"), std::string::npos) << screen.questions[2];
  EXPECT_NE(screen.questions[2].find(fs::path(archive).parent_path().string()), std::string::npos)
      << "the second asking names where the first keeping failed: " << screen.questions[2];
  EXPECT_EQ(screen.folderTitles.size(), 2u);
  const auto kept = FilesNamed(stick, ".tsl.recup-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadBytes(kept[0]), worked);
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_NE(screen.messages.back().text.find(kept[0]), std::string::npos);
  // Kept aside is no save: the desk is still on its day, and still asked at leaving.
  ExpectDeskKeptItsDay();

  // With room beside the day (only the day's own name cannot take a file: a folder stands
  // there), Yes keeps it there, under a name no list of days shows.
  disk->Free();
  fs::rename(archive, archive + ".saved");
  fs::create_directories(archive + "/x");
  screen.Reset();
  screen.yesNoCancelAnswers = {Answer::Yes, Answer::Yes};
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_EQ(screen.questions.size(), 2u);
  const auto beside = FilesNamed(fs::path(archive).parent_path().string(), ".tsl.recup-");
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_EQ(ReadBytes(beside[0]), worked);
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(FailedSaveTest, CancelAtTheOutsideChangeQuestionCancelsTheQuit) {
  // tressil-cli wrote the day meanwhile.
  CScreenRecorder other;
  CTressilDoc cli(paths, other, other, settings);
  ASSERT_TRUE(cli.OnOpenDocument(archive));
  cli.matches[1].boite.note = "from the command line";
  ASSERT_TRUE(cli.OnSaveDocument(archive));
  const std::string outside = ReadBytes(archive);
  screen.yesNoCancelAnswers = {Answer::Yes, Answer::Cancel};
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_EQ(screen.questions.size(), 2u);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(ReadBytes(archive), outside);
  // No there keeps the desk's day aside and reopens the day on disk: nothing is lost, the
  // quit goes on.
  screen.yesNoCancelAnswers = {Answer::Yes, Answer::No};
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_FALSE(doc->IsModified());
  const auto aside = FilesNamed(fs::path(archive).parent_path().string(), ".tsl.recup-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), worked);
}
