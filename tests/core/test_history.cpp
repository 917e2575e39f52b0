// The desk's history: every desk action one step, undone and redone exactly, on the demo
// day with random actions and on a small day for the step names and the history's life.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DeskTestUtil.h"
#include "TestUtil.h"
#include "document/Desk.h"
#include "document/DeskAction.h"

using namespace tressil;

namespace {

const std::string kDemo = std::string(TRESSIL_RES) + "/demo/PLD-TSL.pgx";

std::string Bytes(CTressilDoc& doc) {
  return StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs);
}

// The demo day, read as an import leaves it, with a clock that moves a minute or more
// between actions, and random desk actions on it.
class DemoDesk {
 public:
  explicit DemoDesk(unsigned seed) : rng_(seed) {
    SetClock(&clock_);
    doc.ReadPlanning(kDemo);
  }
  ~DemoDesk() { SetClock(nullptr); }

  // One desk action as the view, the sheets or tressil-cli would make it.
  void RandomAction() {
    LocalTime t = clock_.Now();
    t.minute += Pick(3);
    if (t.minute > 59) {
      t.minute -= 60;
      t.hour = t.hour < 22 ? t.hour + 1 : 8;
    }
    clock_.Set(t);
    CMatch& m = doc.matches[static_cast<std::size_t>(Pick(int(doc.matches.size())))];
    switch (Pick(7)) {
      case 0:
      case 1:
        ToggleArrival(doc, m, 1 + Pick(2));
        break;
      case 2: {
        const auto& courts = doc.tournoi.courts;
        const bool planned = courts.empty() || Pick(2) == 0;
        LaunchMatch(doc, m, planned ? std::string() : courts[std::size_t(Pick(int(courts.size())))]);
        break;
      }
      case 3:
        if (Pick(2))
          LaunchForSheet(doc, m);
        else
          CancelLaunch(doc, m);
        break;
      case 4:
      case 5: {
        MatchSheetValues v = OpenMatchSheet(m);
        switch (Pick(4)) {
          case 0:
            v.bReporte = !v.bReporte;
            break;
          case 1:
            v.note = "note " + std::to_string(Pick(100));
            v.bPrevenu = Pick(2);
            break;
          default:
            v.resultEdited = true;
            v.winner = Pick(3);
            v.score = "6/" + std::to_string(Pick(5)) + " 7/" + std::to_string(5 + Pick(2));
            v.wo = Pick(6) == 0;
            v.ab = !v.wo && Pick(6) == 0;
            v.vd = Pick(6) == 0;
            v.heureFin = FormatHHMM(clock_.Now());
            v.bPrevenu = Pick(2);
            break;
        }
        ValidateMatchSheet(doc, m, v);
        break;
      }
      default: {
        // The player sheet writes the player, then validates.
        CJoueur& j = doc.joueurs[static_cast<std::size_t>(Pick(int(doc.joueurs.size())))];
        j.montantEspece = static_cast<float>(Pick(40));
        j.montantCheque = static_cast<float>(Pick(3) * 10);
        j.bCertificat = Pick(2);
        j.bModifie = 1;
        if (Pick(4) == 0) j.prenom += "é";
        PlayerSheetValidated(doc, j.id);
        break;
      }
    }
  }

  int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  CScreenRecorder screen;
  CSettingsStore settings;
  CTressilDoc doc{DocumentPaths{"/nonexistent", "/tmp"}, screen, screen, settings};

 private:
  std::mt19937 rng_;
  CFixedClock clock_{LocalTime{2010, 7, 12, 9, 0, 0, 1}};
};

constexpr unsigned kSeeds[] = {1, 7, 2024, 31337, 99991};

}  // namespace

TEST(HistoryProperty, UndoAllGivesTheStartRedoAllTheEnd) {
  for (unsigned seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    DemoDesk desk(seed);
    CTressilDoc& doc = desk.doc;
    ASSERT_GT(doc.matches.size(), 10u);
    // The day after each step, the start first.
    std::vector<std::string> states{Bytes(doc)};
    for (int i = 0; i < 300; ++i) {
      const std::size_t before = doc.History().Index();
      desk.RandomAction();
      if (doc.History().Index() != before) {
        ASSERT_EQ(doc.History().Index(), before + 1);
        states.push_back(Bytes(doc));
      } else {
        ASSERT_EQ(Bytes(doc), states.back()) << "a desk action changed the day without a step";
      }
    }
    ASSERT_GT(states.size(), 200u);
    for (std::size_t k = states.size() - 1; k > 0; --k) {
      ASSERT_TRUE(doc.Undo());
      ASSERT_EQ(Bytes(doc), states[k - 1]) << "after undoing step " << k;
    }
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_FALSE(doc.Undo());
    for (std::size_t k = 1; k < states.size(); ++k) {
      ASSERT_TRUE(doc.Redo());
      ASSERT_EQ(Bytes(doc), states[k]) << "after redoing step " << k;
    }
    EXPECT_FALSE(doc.History().CanRedo());
  }
}

TEST(HistoryProperty, InterleavedUndoRedoAndActionsFollowAModel) {
  for (unsigned seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    DemoDesk desk(seed + 1000);
    CTressilDoc& doc = desk.doc;
    // The model: the states of the steps kept, and how many of them are done.
    std::vector<std::string> states{Bytes(doc)};
    std::size_t done = 0;
    for (int i = 0; i < 300; ++i) {
      const int op = desk.Pick(5);
      if (op == 0) {
        EXPECT_EQ(doc.Undo(), done > 0);
        if (done > 0) --done;
      } else if (op == 1) {
        EXPECT_EQ(doc.Redo(), done + 1 < states.size());
        if (done + 1 < states.size()) ++done;
      } else {
        const std::size_t before = doc.History().Index();
        desk.RandomAction();
        if (doc.History().Index() != before) {
          states.resize(done + 1);  // the redo steps go
          states.push_back(Bytes(doc));
          ++done;
        }
      }
      ASSERT_EQ(doc.History().Index(), done) << "operation " << i;
      ASSERT_EQ(doc.History().StepCount() + 1, states.size()) << "operation " << i;
      ASSERT_EQ(Bytes(doc), states[done]) << "operation " << i;
    }
  }
}

// --- a small day -------------------------------------------------------------------------

class HistoryTest : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    AddPlayer(1, "LEFEVRE");
    AddPlayer(2, "BENARD", 15.0f);
    AddPlayer(3, "DURAND");
    AddMatch("09:00", "Court 1", 1, 2);
    AddMatch("15:00", "Court 2", 3, -1);
    // The winner of match 1 goes into the free slot of match 2.
    doc->matches[0].prochain.date = "12/07/2010";
    doc->matches[0].prochain.iTableau = 5;
    doc->matches[0].prochain.id = 2;
    doc->SetModifiedFlag(false);
  }
};

TEST_F(HistoryTest, EachDeskActionNamesItsStep) {
  CMatch& first = doc->matches[0];
  CMatch& second = doc->matches[1];
  ASSERT_TRUE(ToggleArrival(*doc, first, 1));
  EXPECT_EQ(doc->History().UndoText(), "arrivée de LEFEVRE Jean");
  ASSERT_TRUE(ToggleArrival(*doc, first, 1));
  EXPECT_EQ(doc->History().UndoText(), "arrivée de LEFEVRE Jean effacée");
  ASSERT_TRUE(LaunchMatch(*doc, first));
  EXPECT_EQ(doc->History().UndoText(), "lancement du match de 09:00 sur Court 1");
  ASSERT_TRUE(CancelLaunch(*doc, first));
  EXPECT_EQ(doc->History().UndoText(), "annulation du lancement du match de 09:00");
  ASSERT_TRUE(LaunchForSheet(*doc, first));
  EXPECT_EQ(doc->History().UndoText(), "lancement du match de 09:00");

  MatchSheetValues v = OpenMatchSheet(first);
  v.resultEdited = true;
  v.winner = 1;
  v.score = "6/4 6/3";
  ValidateMatchSheet(*doc, first, v);
  EXPECT_EQ(doc->History().UndoText(), "résultat de LEFEVRE / BENARD");
  ASSERT_EQ(second.iJoueur2, 1);  // carried

  v = OpenMatchSheet(second);
  v.note = "terrain lourd";
  ValidateMatchSheet(*doc, second, v);
  EXPECT_EQ(doc->History().UndoText(), "fiche du match de 15:00");
  v.bReporte = true;
  ValidateMatchSheet(*doc, second, v);
  EXPECT_EQ(doc->History().UndoText(), "report du match de 15:00");

  doc->joueurs[1].montantEspece = 15.0f;
  PlayerSheetValidated(*doc, 2);
  EXPECT_EQ(doc->History().UndoText(), "fiche de BENARD Jean");
  EXPECT_EQ(doc->History().StepCount(), 9u);

  // A sheet closed with OK that changed nothing is no step.
  PlayerSheetValidated(*doc, 2);
  ValidateMatchSheet(*doc, second, OpenMatchSheet(second));
  EXPECT_EQ(doc->History().StepCount(), 9u);
}

// A run that never undoes (tressil-cli) keeps no copy of the day and no steps; the actions
// themselves are made all the same.
TEST_F(HistoryTest, NoHistoryKeptWhereNothingIsUndone) {
  doc->KeepNoHistory();
  CMatch& first = doc->matches[0];
  ASSERT_TRUE(ToggleArrival(*doc, first, 1));
  ASSERT_TRUE(LaunchMatch(*doc, first));
  doc->SetModifiedFlag(false);
  doc->ClearHistory();
  EXPECT_FALSE(first.heureArrivee1.empty());
  EXPECT_FALSE(first.heureLancement.empty());
  EXPECT_EQ(doc->History().StepCount(), 0u);
  EXPECT_EQ(doc->History().BaselineBytes(), 0u);
  EXPECT_FALSE(doc->Undo());
}

TEST_F(HistoryTest, UndoPutsBackTheCarriedWinnerAndTheNextMatchsArrival) {
  CMatch& first = doc->matches[0];
  CMatch& second = doc->matches[1];
  ToggleArrival(*doc, second, 1);  // DURAND is in for the 15:00
  const std::string start = Bytes(*doc);
  MatchSheetValues v = OpenMatchSheet(first);
  v.resultEdited = true;
  v.winner = 2;
  v.score = "6/0 6/0";
  v.vd = true;  // the loser goes on: LEFEVRE
  ValidateMatchSheet(*doc, first, v);
  ASSERT_EQ(second.iJoueur2, 1);
  const std::string end = Bytes(*doc);

  doc->SetModifiedFlag(false);
  screen.Reset();
  int told = 0;
  doc->AddChangeListener([&](const CTressilDoc&) { ++told; });
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(Bytes(*doc), start);
  EXPECT_EQ(second.iJoueur2, -1);
  EXPECT_EQ(first.boite.vainqueur, -1);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(told, 1);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "Annulé : résultat de LEFEVRE / BENARD");
  EXPECT_EQ(doc->History().RedoText(), "résultat de LEFEVRE / BENARD");
  EXPECT_EQ(doc->History().UndoText(), "arrivée de DURAND Jean");

  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(Bytes(*doc), end);
  EXPECT_EQ(screen.messages.back().text, "Rétabli : résultat de LEFEVRE / BENARD");

  // A new action after an undo drops the redo step.
  ASSERT_TRUE(doc->Undo());
  ToggleArrival(*doc, first, 2);
  EXPECT_FALSE(doc->History().CanRedo());
  EXPECT_EQ(doc->History().StepCount(), 2u);
}

TEST_F(HistoryTest, TextsComeBackWhole) {
  // Characters Windows-1252 lacks would become '?' in a file; the history keeps them.
  CJoueur& j = doc->joueurs[0];
  j.prenom = "Łukasz";
  PlayerSheetValidated(*doc, 1);
  j.prenom = "Jean";
  PlayerSheetValidated(*doc, 1);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(j.prenom, "Łukasz");
  EXPECT_EQ(doc->matches[0].nomJoueur1.find("Łukasz") != std::string::npos, true);
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(j.prenom, "Jean");
}

TEST_F(HistoryTest, KeptAcrossSavesEmptiedWithTheDay) {
  TempDir dir;
  ToggleArrival(*doc, doc->matches[0], 1);
  ToggleArrival(*doc, doc->matches[0], 2);
  ASSERT_TRUE(doc->OnSaveDocument(dir.File("day.tsl")));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->History().StepCount(), 2u);
  ASSERT_TRUE(doc->Undo());
  EXPECT_TRUE(doc->IsModified());  // the day differs from the file again
  EXPECT_TRUE(doc->matches[0].heureArrivee2.empty());

  ASSERT_TRUE(doc->OnOpenDocument(dir.File("day.tsl")));
  EXPECT_FALSE(doc->History().CanUndo());
  EXPECT_FALSE(doc->History().CanRedo());
  ToggleArrival(*doc, doc->matches[1], 1);
  EXPECT_EQ(doc->History().StepCount(), 1u);
  ASSERT_TRUE(doc->Undo());
  EXPECT_FALSE(doc->Undo());  // nothing of the day before

  doc->OnNewDocument();
  EXPECT_EQ(doc->History().StepCount(), 0u);
}

TEST_F(HistoryTest, OldestStepsGoBeyondTheLimit) {
  CMatch& first = doc->matches[0];
  const std::size_t extra = 20;
  std::vector<std::string> states;
  for (std::size_t i = 0; i < CDeskHistory::kMaxSteps + extra; ++i) {
    states.push_back(Bytes(*doc));
    SetTime(i % 2 ? "10:00" : "10:01");
    ToggleArrival(*doc, first, 1 + int(i % 2));
  }
  EXPECT_EQ(doc->History().StepCount(), CDeskHistory::kMaxSteps);
  std::size_t undone = 0;
  while (doc->Undo()) ++undone;
  EXPECT_EQ(undone, CDeskHistory::kMaxSteps);
  EXPECT_EQ(Bytes(*doc), states[extra]);
}

// While the desk opens, the history's copy of the day is held back until the window is
// painted. Every way out of that wait leaves the next desk action undoable to the very day
// it was made on: let go first, the action itself first, or a step made while it waited
// (which cannot be told apart, so is no step, but the copy is taken then).
TEST_F(HistoryTest, ACopyHeldWhileTheDeskOpensIsTakenBeforeItIsNeeded) {
  enum class Way { LetGo, ActionFirst, StepWhileWaiting };
  for (Way way : {Way::LetGo, Way::ActionFirst, Way::StepWhileWaiting}) {
    SCOPED_TRACE(int(way));
    SetUp();
    doc->HoldHistoryCopy();
    doc->ClearHistory();  // as a day opened meanwhile
    EXPECT_EQ(doc->History().BaselineBytes(), 0u);
    if (way == Way::LetGo) {
      doc->ReleaseHistoryCopy();
      EXPECT_GT(doc->History().BaselineBytes(), 0u);
    }
    if (way == Way::StepWhileWaiting) {
      ASSERT_TRUE(ToggleArrival(*doc, doc->matches[1], 1));
      EXPECT_EQ(doc->History().StepCount(), 0u);
      EXPECT_GT(doc->History().BaselineBytes(), 0u);
    }
    const std::string before = Bytes(*doc);
    DeskAction note;
    note.kind = DeskActionKind::Note;
    note.match = doc->matches.KeyOf(doc->matches[0]);
    note.text = "balles neuves";
    ASSERT_TRUE(ApplyDeskAction(*doc, note).Done());
    EXPECT_EQ(doc->History().StepCount(), 1u);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Bytes(*doc), before);
    doc->ReleaseHistoryCopy();
    EXPECT_EQ(doc->History().StepCount(), 1u);  // letting go later takes nothing again
  }
}
