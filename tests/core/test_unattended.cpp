// Nobody at the screen: a port that only reports (the command line, a desk being stopped)
// gets the core's answer to every question, and nothing of the desk's work is lost by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/Desk.h"
#include "document/Recovery.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

// Reports what a port must report, and asks nobody.
struct Nobody : IMessagePort, IQuestionPort {
  void AddMessage(int, const std::string&) override {}
  void ClearMessages() override {}
  void ReportError(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

}  // namespace

TEST(Unattended, NobodyAnsweringLeavesTheDayItsRecoveryAndTheArchiveAsTheyWere) {
  TempDir tmp;
  const DocumentPaths paths{tmp.File("Planning"), tmp.File("tmp")};
  fs::create_directories(paths.tempFolder);
  CSettingsStore settings;
  std::string archive, recovery, worked;
  {
    Nobody nobody;
    CTressilDoc doc(paths, nobody, nobody, settings);
    doc.EnableRecovery();
    ASSERT_TRUE(doc.ImportChosenFile(kDay));  // nothing archived yet: nothing asked
    archive = doc.GetArchivePath();
    recovery = RecoveryPathFor(archive);
    ToggleArrival(doc, doc.matches[0], 1);
    worked = Snapshot(doc);
    // Leaving a day with unsaved work: neither saved nor dropped; the desk stays on it.
    EXPECT_FALSE(doc.LeaveDay());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Snapshot(doc), worked);
    // The same day imported again would replace the archived one: not done.
    EXPECT_FALSE(doc.ImportPlanning(kDay));
    EXPECT_EQ(Snapshot(doc), worked);
    doc.FlushRecovery();
    EXPECT_EQ(ReadBytes(recovery), worked);
    EXPECT_TRUE(nobody.errors.empty());
  }
  // The work left in the recovery file is neither restored unasked nor removed: it is kept
  // aside under a dated name, whole.
  Nobody nobody;
  CTressilDoc next(paths, nobody, nobody, settings);
  EXPECT_FALSE(next.OfferRecovery());
  EXPECT_TRUE(next.matches.empty());
  EXPECT_FALSE(fs::exists(recovery));
  std::vector<std::string> aside;
  for (const auto& e : fs::directory_iterator(fs::path(archive).parent_path()))
    if (e.path().filename().string().find(".recup-20") != std::string::npos)
      aside.push_back(e.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), worked);
  EXPECT_NE(ReadBytes(archive), worked);
}
