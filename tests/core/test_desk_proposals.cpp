// Players' proposals kept in the day's desk data: through a kill and the recovery, in and
// out of the history with the confirmation, into the archive at a save, and taken over from
// the file an older desk kept them in.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/DeskData.h"
#include "document/PlayerDesk.h"
#include "document/Recovery.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

PlayerWrite ArrivalOf(std::int16_t player) {
  PlayerWrite w;
  w.player = player;
  return w;
}

class DeskProposalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    fs::create_directories(paths.tempFolder);
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    EXPECT_TRUE(doc->ImportChosenFile(kDay));
    archive = doc->GetArchivePath();
  }
  std::unique_ptr<CTressilDoc> StartDesk(CScreenRecorder& screen) {
    auto doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    doc->EnableRecovery();
    return doc;
  }
  // A match not started whose two players have not arrived.
  static CMatch* Waiting(CTressilDoc& doc) {
    for (auto& m : doc.matches)
      if (!m->IsStarted() && m->iJoueur1 != -1 && m->iJoueur2 != -1 && m->heureArrivee1.empty() &&
          m->heureArrivee2.empty() && !doc.deskData.proposals.OnMatch(doc.matches.KeyOf(*m)))
        return m.get();
    return nullptr;
  }
  static std::vector<std::int16_t> Players(const CTressilDoc& doc) {
    std::vector<std::int16_t> out;
    for (const Proposal& p : doc.deskData.proposals.Waiting()) out.push_back(p.player);
    return out;
  }

  TempDir tmp;
  DocumentPaths paths;
  CSettingsStore settings;
  std::string archive;
};

}  // namespace

TEST_F(DeskProposalsTest, AProposalOutlivesAKillAndComesBackWithAnUndoOfItsConfirmation) {
  int pipeFd[2];
  ASSERT_EQ(::pipe(pipeFd), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The desk takes a player's check-in, then is killed: never saved, and no change of its
    // own after the proposal.
    ::close(pipeFd[0]);
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    if (!doc->OpenPlanning(archive)) ::_exit(3);
    CPlayerDesk desk(*doc);
    desk.EnsureCode();
    CMatch* m = Waiting(*doc);
    if (!m) ::_exit(4);
    const ProposalReceipt r = desk.Receive(ArrivalOf(m->iJoueur1), "10.0.0.7", {});
    if (r.status != 202) ::_exit(5);
    doc->FlushRecovery();  // as the recovery writer has it a few ms after the change
    const std::string said = desk.Code() + " " + std::to_string(m->iJoueur1) + " " +
                             std::to_string(m->iJoueur2) + " " +
                             FormatMatchKey(doc->matches.KeyOf(*m));
    (void)!::write(pipeFd[1], said.data(), said.size());
    ::close(pipeFd[1]);
    for (;;) ::pause();
  }
  ::close(pipeFd[1]);
  std::string said;
  char buf[256];
  for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) said.append(buf, n);
  ::close(pipeFd[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << said;
  std::istringstream in(said);
  std::string code, key;
  int first = 0, second = 0;
  in >> code >> first >> second >> key;
  ASSERT_TRUE(IsDayCode(code)) << said;

  // The next start: the archive alone has the code (kept beside it at once), not the
  // proposal, which was unsaved work.
  CScreenRecorder screen;
  auto doc = StartDesk(screen);
  ASSERT_TRUE(doc->OpenPlanning(archive));
  EXPECT_EQ(doc->deskData.code, code);
  EXPECT_EQ(doc->deskData.proposals.Count(), 0u);
  screen.yesNoAnswers.push_back(true);
  ASSERT_TRUE(doc->OfferRecovery());
  ASSERT_EQ(Players(*doc), std::vector<std::int16_t>{static_cast<std::int16_t>(first)});
  EXPECT_EQ(doc->deskData.code, code);
  CMatch& m = *doc->matches.FindByKey(*ParseMatchKey(key));

  // Confirmed at the desk; then his opponent checks in.
  CPlayerDesk desk(*doc);
  const std::uint32_t id = doc->deskData.proposals.Waiting()[0].id;
  EXPECT_EQ(desk.Confirm({id}), "");
  EXPECT_FALSE(m.heureArrivee1.empty());
  EXPECT_EQ(doc->deskData.proposals.Count(), 0u);
  ASSERT_EQ(desk.Receive(ArrivalOf(static_cast<std::int16_t>(second)), "10.0.0.8", {}).status, 202);

  // Undoing the confirmation brings the first back and keeps the one that came since;
  // redoing takes the first out again, and only it.
  ASSERT_TRUE(doc->Undo());
  EXPECT_TRUE(m.heureArrivee1.empty());
  EXPECT_EQ(Players(*doc), (std::vector<std::int16_t>{static_cast<std::int16_t>(first),
                                                      static_cast<std::int16_t>(second)}));
  EXPECT_EQ(ProposalCaption(doc->deskData.proposals, doc->matches.KeyOf(m))
                .rfind("arrivée signalée ", 0),
            0u);
  ASSERT_TRUE(doc->Redo());
  EXPECT_FALSE(m.heureArrivee1.empty());
  EXPECT_EQ(Players(*doc), std::vector<std::int16_t>{static_cast<std::int16_t>(second)});
  ASSERT_TRUE(doc->Undo());

  // A refusal is no step: the undo before it still brings back only its own proposal.
  desk.Refuse({doc->deskData.proposals.Waiting()[1].id});
  EXPECT_EQ(Players(*doc), std::vector<std::int16_t>{static_cast<std::int16_t>(first)});
  EXPECT_TRUE(doc->IsModified());

  // Saved, the list goes into the archive with the day.
  ASSERT_TRUE(doc->OnFileSave());
  doc->FlushRecovery();
  CScreenRecorder again;
  auto reopened = StartDesk(again);
  EXPECT_FALSE(reopened->OfferRecovery());
  ASSERT_TRUE(reopened->OpenPlanning(archive));
  EXPECT_EQ(reopened->deskData, doc->deskData);
  EXPECT_EQ(Players(*reopened), std::vector<std::int16_t>{static_cast<std::int16_t>(first)});
}

TEST_F(DeskProposalsTest, AnOlderDesksPlayerFileIsTakenInOnceAndAnUnknownRecordIsSkipped) {
  std::string key;
  std::int16_t player = -1;
  {
    CScreenRecorder screen;
    auto doc = StartDesk(screen);
    ASSERT_TRUE(doc->OpenPlanning(archive));
    CMatch* m = Waiting(*doc);
    ASSERT_NE(m, nullptr);
    key = FormatMatchKey(doc->matches.KeyOf(*m));
    player = m->iJoueur1;
  }
  // What the previous version kept: its code, one waiting and one confirmed proposal.
  const std::string old = OldPlayerFilePathFor(archive);
  std::ofstream(old) << "code\t4821\n"
                     << "W\t7\tA\t" << key << "\t" << player << "\t1\t0\t\t09:02\t10.0.0.7\t0\t0\n"
                     << "C\t5\tA\t" << key << "\t" << player << "\t1\t0\t\t08:50\t10.0.0.7\t0\t3\n";
  CScreenRecorder screen;
  auto doc = StartDesk(screen);
  ASSERT_TRUE(doc->OpenPlanning(archive));
  EXPECT_EQ(doc->deskData.code, "4821");
  ASSERT_EQ(doc->deskData.proposals.Count(), 1u);
  EXPECT_EQ(doc->deskData.proposals.Waiting()[0].id, 7u);
  EXPECT_EQ(doc->deskData.proposals.Waiting()[0].time, "09:02");
  EXPECT_FALSE(fs::exists(old));
  EXPECT_EQ(DayCodeOf(archive), "4821");  // what tressil-cli board --code prints

  // In the desk data's own file now; a record of a kind this desk does not know (a later
  // version's) is skipped, the rest read as before.
  std::string bytes = ReadBytes(DeskDataPathFor(archive));
  DeskData onDisk;
  ASSERT_TRUE(ParseDeskData(bytes, onDisk));
  EXPECT_EQ(onDisk, doc->deskData);
  bytes.insert(bytes.find("<code>"), "<plus><quand>10:00</quand></plus>\r\n");
  bytes.insert(bytes.find("<proposition>"), "<autre><id>0</id></autre>\r\n");
  DeskData newer;
  ASSERT_TRUE(ParseDeskData(bytes, newer)) << bytes;
  EXPECT_EQ(newer, doc->deskData);

  // A proposal that cannot be one is not trusted: the file is not desk data to go by.
  std::string bad = ReadBytes(DeskDataPathFor(archive));
  bad.replace(bad.find("<place>1</place>"), 16, "<place>7</place>");
  DeskData refused;
  EXPECT_FALSE(ParseDeskData(bad, refused));
  EXPECT_TRUE(refused.Empty());
}
