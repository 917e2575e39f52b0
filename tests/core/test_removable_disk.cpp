// The day carried on a removable volume: Plandor's file found on it (whatever the case of
// its names), the import from it, and the export for Plandor with its folders and messages.
// Temporary folders stand in for the volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/RemovableDisk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"
#include "text/Strings.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

// The folder name ends with a slash, so each fixture's file name is simply appended to it, as kDay
// and the cases below do.
const std::string kFixtures = std::string(TRESSIL_FIXTURES) + "/document/";
const std::string kDay = kFixtures + "day.pgx";

// Every file below a folder, as paths relative to it.
std::vector<std::string> FilesBelow(const fs::path& root) {
  // Directories are skipped, so an empty folder left on the volume never shows; the sort makes the
  // comparison with an expected list independent of the order in which the iterator walks the
  // tree.
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (!e.is_directory()) files.push_back(fs::relative(e.path(), root).string());
  std::sort(files.begin(), files.end());
  return files;
}

void Put(const fs::path& file, const std::string& source) {
  // Parent folders are made first, so a fixture can be placed several levels deep on a volume that
  // has only its root.
  fs::create_directories(file.parent_path());
  fs::copy_file(source, file, fs::copy_options::overwrite_existing);
}

// Each test gets a fresh document whose planning and temporary folders sit in the test's own
// temporary directory, with the fixed clock installed for its whole run.
class RemovableDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(volume);
    doc = std::make_unique<CTressilDoc>(
        DocumentPaths{tmp.File("Planning"), tmp.File("tmp")}, screen, screen, settings);
    // TearDown clears the clock before the fixture's members are destroyed, so the installed
    // pointer never outlives the clock it points to.
    SetClock(&clock);
  }
  void TearDown() override { SetClock(nullptr); }

  // Resetting the recorder drops the import's own messages and questions, so later counts see only
  // what the step under test posts; a failed ASSERT here ends only this helper, not the calling
  // test.
  void ImportDay() {
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    screen.Reset();
  }

  TempDir tmp;
  fs::path volume = tmp.Path() / "STICK";
  CScreenRecorder screen;
  CSettingsStore settings;
  // Same date, 12/07/2010, as the fixture's planning.
  CFixedClock clock{LocalTime{2010, 7, 12, 10, 1, 0, 6}};
  std::unique_ptr<CTressilDoc> doc;
};

}  // namespace

TEST_F(RemovableDiskTest, PlandorsFileIsFoundIgnoringCase) {
  struct Case {
    const char* file;  // where the fixture lies on the volume, "" for nowhere
    const char* source;
    bool found;
    std::optional<std::string> date;  // what the dialog's check answers
  };
  // Only Tressil/Planning/PLD-TSL.pgx, in any letter case, is found. The three other fixtures at
  // that path are still found by name, and only the date check tells them apart from a readable
  // planning, by giving no date.
  const Case cases[] = {
      {"Tressil/Planning/PLD-TSL.pgx", "day.pgx", true, "Samedi 12/07/2010"},
      {"TRESSIL/planning/pld-tsl.PGX", "day.pgx", true, "Samedi 12/07/2010"},
      {"Tressil/Planning/PLD-TSL.pgx", "not_plandor.pgx", true, std::nullopt},
      {"Tressil/Planning/PLD-TSL.pgx", "unreadable.pgx", true, std::nullopt},
      {"Tressil/Planning/PLD-TSL.pgx", "old_version.pgx", true, std::nullopt},
      {"Tressil/PLD-TSL.pgx", "day.pgx", false, std::nullopt},
      {"Tressil/Planning/TSL-PLD.pgx", "day.pgx", false, std::nullopt},
      {"", "", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.source);
    // Emptied and remade for each case, so a file put there by one case is never seen by the next.
    fs::remove_all(volume);
    fs::create_directories(volume);
    // An empty file name leaves the volume empty.
    if (*c.file) Put(volume / c.file, kFixtures + c.source);
    const std::string found = FindIncomingOnVolume(volume.string());
    EXPECT_EQ(!found.empty(), c.found);
    if (c.found) {
      // The path comes back with the letter case the disk has, not the case searched for.
      EXPECT_EQ(found, (volume / c.file).string());
    }
    EXPECT_EQ(PlandorPlanningOnVolume(volume.string()), c.date);
  }
  // A missing folder and an empty path both give an empty result rather than failing.
  EXPECT_EQ(FindIncomingOnVolume(tmp.File("absent")), "");
  EXPECT_EQ(FindIncomingOnVolume(""), "");
}

TEST_F(RemovableDiskTest, ImportTakesTheDayOnTheVolume) {
  // Nothing on the volume: error 133 with the root, the day untouched.
  ImportDay();
  // Stored before the failed import, so the day can be shown unchanged afterwards.
  const std::string before = StoreDayArchive(doc->tournoi, doc->matches, doc->joueurs);
  EXPECT_FALSE(ImportFromVolume(*doc, volume.string()));
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].icon, ICON_ERROR);
  EXPECT_EQ(screen.messages[0].text,
            "Pas de planning dans l'unité de stockage " + volume.string());
  EXPECT_EQ(StoreDayArchive(doc->tournoi, doc->matches, doc->joueurs), before);

  // A cancelled choice posts nothing.
  screen.Reset();
  // An empty volume path counts as a cancelled choice.
  EXPECT_FALSE(ImportFromVolume(*doc, ""));
  EXPECT_TRUE(screen.messages.empty());

  // The common import, archive question included.
  doc->OnNewDocument();
  // A lower-case first folder is found like the exact one.
  Put(volume / "tressil/Planning/PLD-TSL.pgx", kDay);
  screen.yesNoAnswers.push_back(true);  // the day is archived already
  EXPECT_TRUE(ImportFromVolume(*doc, volume.string()));
  EXPECT_EQ(screen.questions.size(), 1u);
  EXPECT_EQ(doc->matches.size(), 4u);
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages.back().text, "Planning correctement importé");
}

TEST_F(RemovableDiskTest, ExportWritesTheFolderAndTheFileForPlandor) {
  ImportDay();
  // The document's own planning writer makes the reference, so the exported file must match it
  // byte for byte.
  const std::string expected = tmp.File("expected.pgx");
  ASSERT_TRUE(doc->WritePlanning(expected));

  for (int round = 0; round < 2; ++round) {  // the second export replaces the first
    SCOPED_TRACE(round);
    screen.Reset();
    // A trailing slash on the volume path is accepted.
    EXPECT_TRUE(ExportToVolume(*doc, volume.string() + "/"));
    // Only the one file is left, so neither round leaves a second copy or any other file beside
    // it.
    EXPECT_EQ(FilesBelow(volume), std::vector<std::string>{"Tressil/Planning/TSL-PLD.pgx"});
    EXPECT_EQ(ReadBytes((volume / "Tressil/Planning/TSL-PLD.pgx").string()), ReadBytes(expected));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].icon, ICON_INFO);
    EXPECT_EQ(screen.messages[0].text, "Transfert sur un disque amovible correctement effectué");
  }

  // Folders the stick already has in another case are used, not doubled.
  fs::remove_all(volume);
  // Existing folders in another letter case are reused: the file lands in them.
  fs::create_directories(volume / "TRESSIL/planning");
  EXPECT_TRUE(ExportToVolume(*doc, volume.string()));
  EXPECT_EQ(FilesBelow(volume), std::vector<std::string>{"TRESSIL/planning/TSL-PLD.pgx"});
}

TEST_F(RemovableDiskTest, ExportFailuresDestroyNothingElse) {
  ImportDay();
  // Both messages open with the same words, then a tab, then the reason.
  const std::string unreachable =
      "Transfert sur un disque amovible impossible\tL'unité " + volume.string() +
      " n'est pas accessible";
  const std::string failed =
      "Transfert sur un disque amovible impossible\tDisque plein ou protégé en écriture";
  struct Case {
    const char* what;
    const char* inTheWay;  // a file of that name on the volume
    std::string message;
  };
  // A file named Tressil reads as an unreachable volume; one named Tressil/Planning reads as a
  // full or write-protected disk.
  const Case cases[] = {
      {"a file where the program's folder goes", "Tressil", unreachable},
      {"a file where the planning folder goes", "Tressil/Planning", failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(volume);
    // Only the parent folder is made, so the blocking entry is a plain file; for Tressil that
    // parent is the volume root.
    fs::create_directories((volume / c.inTheWay).parent_path());
    WriteBytes((volume / c.inTheWay).string(), "precious");
    screen.Reset();
    EXPECT_FALSE(ExportToVolume(*doc, volume.string()));
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].icon, ICON_ERROR);
    EXPECT_EQ(screen.messages[0].text, c.message);
    // The blocking file is the only file left and keeps its bytes: the failed export removed or
    // replaced nothing.
    EXPECT_EQ(FilesBelow(volume), std::vector<std::string>{c.inTheWay});
    EXPECT_EQ(ReadBytes((volume / c.inTheWay).string()), "precious");
  }

  // A volume that is not there.
  screen.Reset();
  EXPECT_FALSE(ExportToVolume(*doc, tmp.File("gone")));
  ASSERT_EQ(screen.messages.size(), 1u);
  // The expected text is built from the same string resource, with the missing path put in.
  EXPECT_EQ(screen.messages[0].text, FormatText(FrenchString(IDS_DISK_UNREACHABLE),
                                                tmp.File("gone").c_str()));
  // Export does not create a volume folder that is not there.
  EXPECT_FALSE(fs::exists(tmp.File("gone")));
}
