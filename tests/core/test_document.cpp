// The planning document's workflows: import, save, open, export, the current-day setting,
// as the desk would meet them, through a recording screen.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

using namespace tressil;

namespace {

const std::string kFixtures = std::string(TRESSIL_FIXTURES) + "/document/";
const std::string kDay = kFixtures + "day.pgx";
const char* kFolder = "T C  SAINT ELOI - Open D Ete";
const char* kFile = "Samedi 12_07_2010.tsl";

// Everything the document stores about its day.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    std::filesystem::create_directories(paths.tempFolder);
    doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    SetClock(&clock);
  }
  void TearDown() override { SetClock(nullptr); }

  std::string ArchivePath() const {
    return paths.planningFolder + "/" + kFolder + "/" + kFile;
  }
  // Imports the fixture day and checks it went through.
  void ImportDay() {
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    ASSERT_TRUE(FileExists(ArchivePath()));
    screen.Reset();
  }
  CMatch& MatchTimed(const std::string& heure) {
    for (const auto& m : doc->matches)
      if (m->boite.heure == heure) return *m;
    ADD_FAILURE() << "no match at " << heure;
    return doc->matches[0];
  }

  TempDir tmp;
  DocumentPaths paths;
  CScreenRecorder screen;
  CSettingsStore settings;
  CFixedClock clock{LocalTime{2010, 7, 12, 10, 1, 0, 6}};
  std::unique_ptr<CTressilDoc> doc;
};

}  // namespace

TEST(ArchiveNames, NormaliseAndBuildTheFolderName) {
  struct Case {
    const char* club;
    const char* tournament;
    const char* folder;
  };
  const Case cases[] = {
      {"T.C. Saint-Éloi", "Open d'été", "T C  SAINT ELOI - Open D Ete"},
      {"", "Open", "CLUB INCONNU - Open"},
      {"TC Paris", "", "TC PARIS - Tournoi Inconnu"},
      {"  Ça Ira !  ", "ÎLE DE RÉ 2010", "CA IRA - Ile De Re 2010"},
      {"Œuvre/Ÿ", "Ñandú Ætna", "UVRE Y - Nand   Tna"},  // á, Æ, Œ are no French letters
      {"...", "Open", "CLUB INCONNU - Open"},               // nothing left: the unknown name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(GetArchiveFolderName(c.club, c.tournament), c.folder);
  }
  EXPECT_EQ(NormalizeName(" Àâä-çèéêë îïñ ôö ùûü ÿ "), "aaa ceeee iin oo uuu y");
  EXPECT_EQ(CapitalizeWords("oPEN  d ÉTÉ"), "Open  D Été");

  CTournoi t;
  t.clubNom = "T.C. Saint-Éloi";
  t.nom = "Open d'été";
  t.date = "Samedi 12/07/2010";
  EXPECT_EQ(GetArchivePath("/p", t), "/p/T C  SAINT ELOI - Open D Ete/Samedi 12_07_2010.tsl");
  t.date = std::string("Samedi\0/../x", 12);  // nothing of the date can leave the folder
  EXPECT_EQ(GetArchivePath("/p", t), "/p/T C  SAINT ELOI - Open D Ete/Samedi__--_x.tsl");
}

TEST_F(DocumentTest, ANewDocumentIsAnEmptyPlanning) {
  EXPECT_TRUE(doc->OnNewDocument());
  EXPECT_EQ(doc->GetTitle(), "Planning vide");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->CanExport());
  // Saving a day without matches does nothing and reports nothing.
  EXPECT_FALSE(doc->OnFileSave());
  EXPECT_FALSE(std::filesystem::exists(paths.planningFolder));
  EXPECT_TRUE(screen.errors.empty());
  EXPECT_FALSE(doc->bEchecSauvegarde);
}

TEST_F(DocumentTest, ImportReplacesTheDaySavesItAndRecordsIt) {
  ASSERT_TRUE(doc->ImportChosenFile(kDay));

  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].icon, ICON_INFO);
  EXPECT_EQ(screen.messages[0].text, "Planning correctement importé");
  EXPECT_GE(screen.clears, 1);
  EXPECT_TRUE(screen.questions.empty());
  EXPECT_TRUE(screen.errors.empty());

  EXPECT_TRUE(FileExists(ArchivePath()));
  EXPECT_EQ(doc->GetArchivePath(), ArchivePath());
  EXPECT_EQ(settings.GetSetting("general", "docCourant", ""), ArchivePath());
  EXPECT_EQ(doc->GetPathName(), ArchivePath());
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(doc->GetTitle(), "Planning du Samedi 12/07/2010");

  // The day as Plandor gave it: ordered by time, untimed last, frame from the file.
  ASSERT_EQ(doc->matches.size(), 4u);
  EXPECT_EQ(doc->matches[0].boite.heure, "09:30");
  EXPECT_EQ(doc->matches[1].boite.heure, "10:00");
  EXPECT_EQ(doc->matches[2].boite.heure, "11:00");
  EXPECT_EQ(doc->matches[3].boite.heure, "");
  EXPECT_EQ(doc->matches.debut, 480);
  EXPECT_EQ(doc->matches.fin, 1500);
  // Columns from the courts, names from the players.
  EXPECT_EQ(doc->matches[0].iColonne, 2);
  EXPECT_EQ(doc->matches[1].iColonne, 0);
  EXPECT_EQ(doc->matches[3].iColonne, 0);
  EXPECT_EQ(doc->matches[0].nomJoueur1, "Œuvray Luc");
  EXPECT_EQ(doc->matches[2].nomJoueur1, "Lefèvre / Nguyen");
  EXPECT_EQ(doc->joueurs.size(), 6u);
  EXPECT_EQ(doc->tournoi.clubNom, "T.C. Saint-Éloi");
}

TEST_F(DocumentTest, ImportFailuresLeaveTheDayAsItWas) {
  ImportDay();
  // Work done at the desk, saved.
  CMatch& m = MatchTimed("10:00");
  m.heureArrivee1 = "09:40";
  doc->SetModifiedFlag(true);
  ASSERT_TRUE(doc->OnFileSave());
  const std::string before = Snapshot(*doc);
  const std::string current = settings.GetSetting("general", "docCourant", "");

  struct Case {
    const char* what;
    bool modified;                  // the day has unsaved changes
    std::optional<std::string> chosen;  // from the file dialog; nullopt = cancelled
    bool direct;                    // straight to ImportPlanning, as the disk import does
    std::optional<Answer> saveAnswer;
    std::optional<bool> overwriteAnswer;
    int icon;                       // last message posted, 0 for none
    std::string text;
  };
  const std::string unreadable = kFixtures + "unreadable.pgx";
  const Case cases[] = {
      {"save question cancelled", true, kDay, false, Answer::Cancel, {}, 0, ""},
      {"file dialog cancelled", false, std::nullopt, false, {}, {}, 0, ""},
      {"not from Plandor", false, kFixtures + "not_plandor.pgx", false, {}, {}, ICON_ERROR,
       "Le fichier ne provient pas de Plandor"},
      {"version 0.9.9.9.2", false, kFixtures + "old_version.pgx", false, {}, {}, ICON_ERROR,
       "Le fichier ne provient pas de Plandor"},
      {"archived day answered No", false, kDay, false, {}, false, 0, ""},
      {"unreadable file", false, unreadable, false, {}, {}, ICON_ERROR,
       "Le fichier ne provient pas de Plandor"},
      {"unreadable file reaching the import", false, unreadable, true, {}, {}, ICON_ERROR,
       FormatText(FrenchString(IDS_IMPORT_UNREADABLE), unreadable.c_str())},
      {"XML without a planning reaching the import", false, kFixtures + "no_planning.pgx",
       true, {}, {}, ICON_ERROR,
       FormatText(FrenchString(IDS_IMPORT_UNREADABLE),
                  (kFixtures + "no_planning.pgx").c_str())},
      {"missing file reaching the import", false, tmp.File("none.pgx"), true, {}, {},
       ICON_ERROR,
       FormatText(FrenchString(IDS_IMPORT_UNREADABLE), tmp.File("none.pgx").c_str())},
      {"old version reaching the import", false, kFixtures + "old_version.pgx", true, {}, {},
       ICON_ERROR, "Le fichier ne provient pas de Plandor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    screen.Reset();
    screen.AddMessage(ICON_INFO, "avant");
    doc->SetModifiedFlag(c.modified);
    if (c.saveAnswer) screen.yesNoCancelAnswers.push_back(*c.saveAnswer);
    if (c.overwriteAnswer) screen.yesNoAnswers.push_back(*c.overwriteAnswer);
    bool chooserCalled = false;
    bool replaced;
    if (c.direct) {
      replaced = doc->ImportPlanning(*c.chosen);
    } else {
      replaced = doc->OnImportFile([&] {
        chooserCalled = true;
        return c.chosen;
      });
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(Snapshot(*doc), before);
    EXPECT_EQ(doc->IsModified(), c.modified);
    EXPECT_EQ(settings.GetSetting("general", "docCourant", ""), current);
    EXPECT_TRUE(screen.errors.empty());
    if (c.saveAnswer == Answer::Cancel) {
      EXPECT_FALSE(chooserCalled);
    }
    if (c.overwriteAnswer) {
      ASSERT_EQ(screen.questions.size(), 1u);
      EXPECT_EQ(screen.questions[0],
                "Le planning du Samedi 12/07/2010 existe déjà en archive\n"
                "Voulez-vous malgré tout l'importer");
    }
    // The earlier messages stay; never a report of success.
    ASSERT_FALSE(screen.messages.empty());
    EXPECT_EQ(screen.messages[0].text, "avant");
    for (const auto& msg : screen.messages) EXPECT_NE(msg.text, "Planning correctement importé");
    if (c.icon) {
      ASSERT_EQ(screen.messages.size(), 2u);
      EXPECT_EQ(screen.messages[1].icon, c.icon);
      EXPECT_EQ(screen.messages[1].text, c.text);
    } else {
      EXPECT_EQ(screen.messages.size(), 1u);
    }
    EXPECT_TRUE(screen.yesNoAnswers.empty());
    EXPECT_TRUE(screen.yesNoCancelAnswers.empty());
  }
}

TEST_F(DocumentTest, ImportingAnArchivedDayAgainStartsOverFromPlandor) {
  ImportDay();
  MatchTimed("10:00").heureArrivee1 = "09:40";
  doc->SetModifiedFlag(true);
  // A modified day is offered for saving first, then the overwrite is confirmed.
  screen.yesNoCancelAnswers.push_back(Answer::Yes);
  screen.yesNoAnswers.push_back(true);
  ASSERT_TRUE(doc->OnImportFile([] { return std::optional<std::string>(kDay); }));
  ASSERT_EQ(screen.questions.size(), 2u);
  EXPECT_EQ(screen.questions[0],
            "Enregistrer les modifications apportées à Planning du Samedi 12/07/2010 ?");
  EXPECT_EQ(MatchTimed("10:00").heureArrivee1, "");
  EXPECT_FALSE(doc->IsModified());
  // The archive holds the fresh day, not the desk's work.
  CTressilDoc other(paths, screen, screen, settings);
  ASSERT_TRUE(other.OpenPlanning(ArchivePath()));
  EXPECT_EQ(Snapshot(other), Snapshot(*doc));
}

TEST_F(DocumentTest, SaveModifiedAsksQuestion136) {
  // Not modified: no question.
  EXPECT_TRUE(doc->SaveModified());
  EXPECT_TRUE(screen.questions.empty());

  ImportDay();
  std::filesystem::remove(ArchivePath());
  struct Case {
    Answer answer;
    bool goesOn;
    bool saved;
  };
  for (const Case& c : {Case{Answer::No, true, false}, Case{Answer::Cancel, false, false},
                        Case{Answer::Yes, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    screen.Reset();
    doc->SetModifiedFlag(true);
    screen.yesNoCancelAnswers.push_back(c.answer);
    EXPECT_EQ(doc->SaveModified(), c.goesOn);
    ASSERT_EQ(screen.questions.size(), 1u);
    EXPECT_EQ(screen.questions[0],
              "Enregistrer les modifications apportées à Planning du Samedi 12/07/2010 ?");
    EXPECT_EQ(FileExists(ArchivePath()), c.saved);
    EXPECT_EQ(doc->IsModified(), !c.saved);
  }
}

TEST_F(DocumentTest, SetModifiedFlagRefreshesThePlayerNames) {
  ImportDay();
  CMatch& m = MatchTimed("10:00");
  EXPECT_EQ(m.nomJoueur1, "Dupont Jean");
  doc->joueurs.FindById(1)->nom = "Durand";
  m.iJoueur2 = 99;  // no such player
  doc->SetModifiedFlag(false);
  EXPECT_EQ(m.nomJoueur1, "Durand Jean");
  EXPECT_EQ(m.nomJoueur2, "");
  EXPECT_FALSE(doc->IsModified());
  doc->SetModifiedFlag();
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(doc->CanFileSave());
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndEveryLaterSaveTriesAgain) {
  // The planning folder cannot be created: a file stands where a folder is needed.
  WriteBytes(tmp.File("blocker"), "x");
  paths.planningFolder = tmp.File("blocker") + "/Planning";
  doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);

  ASSERT_TRUE(doc->ImportChosenFile(kDay));
  // The day is imported all the same, and says so; the save failure came in a box.
  EXPECT_EQ(doc->matches.size(), 4u);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "Planning correctement importé");
  ASSERT_EQ(screen.errors.size(), 1u);
  EXPECT_EQ(screen.errors[0].find("Impossible d'enregistrer le document."), 0u);
  EXPECT_TRUE(screen.errors[0].ends_with("\n" + SystemReason(ENOTDIR))) << screen.errors[0];
  EXPECT_TRUE(doc->bEchecSauvegarde);

  // Every save the desk asks for tries again and says why it failed, each time; the
  // save on leaving too, in the question that offers to keep the day aside, and the
  // leaving does not happen.
  doc->SetModifiedFlag(true);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(doc->OnFileSave());
  screen.yesNoCancelAnswers = {Answer::Yes, Answer::Cancel};
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_EQ(screen.errors.size(), 3u);
  ASSERT_EQ(screen.questions.size(), 2u);
  EXPECT_NE(screen.questions[1].find(SystemReason(ENOTDIR)), std::string::npos)
      << screen.questions[1];
  EXPECT_TRUE(doc->IsModified());

  // Once the folder can be made, the next save writes the day.
  std::filesystem::remove(tmp.File("blocker"));
  ASSERT_TRUE(doc->OnFileSave());
  EXPECT_EQ(ReadBytes(doc->GetArchivePath()), Snapshot(*doc));
  EXPECT_FALSE(doc->bEchecSauvegarde);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(screen.errors.size(), 3u);
}

TEST_F(DocumentTest, OnAFullDiskSavesAndCopiesFailWithTheReasonThenWorkOnceThereIsRoom) {
  FullDiskFolder disk(tmp.File("disk"));
  if (!disk.Usable()) GTEST_SKIP() << disk.Why();
  paths.planningFolder = tmp.File("disk");
  doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
  doc->EnableRecovery();
  ImportDay();
  const std::string reason = SystemReason(disk.Error());
  auto change = [&] {
    MatchTimed("10:00").boite.note += "x";
    doc->SetModifiedFlag(true);
    doc->FlushRecovery();
  };
  auto warnings = [&] {
    std::vector<std::string> out;
    for (const auto& m : screen.messages)
      if (m.icon == ICON_WARNING) out.push_back(m.text);
    return out;
  };

  disk.Fill();
  // The recovery copy cannot be written: one warning with the reason, not one per change.
  change();
  change();
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_EQ(warnings()[0].find("Copie de secours impossible\t"), 0u) << warnings()[0];
  EXPECT_NE(warnings()[0].find(reason), std::string::npos) << warnings()[0];

  // Ctrl+E: a box with the reason each time.
  EXPECT_FALSE(doc->OnFileSave());
  EXPECT_FALSE(doc->OnFileSave());
  ASSERT_EQ(screen.errors.size(), 2u);
  EXPECT_TRUE(screen.errors[1].ends_with("\n" + reason)) << screen.errors[1];
  // The autosave: one line, however often the timer comes back.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(doc->OnAutoSave());
  EXPECT_EQ(screen.errors.size(), 2u);
  ASSERT_EQ(warnings().size(), 2u);
  EXPECT_EQ(warnings()[1].find("Enregistrement automatique impossible\t"), 0u) << warnings()[1];
  EXPECT_NE(warnings()[1].find(reason), std::string::npos) << warnings()[1];
  EXPECT_TRUE(doc->IsModified());

  // Room again: the next autosave writes the whole day, and says saving works again.
  disk.Free();
  ASSERT_TRUE(doc->OnAutoSave());
  EXPECT_EQ(ReadBytes(doc->GetArchivePath()), Snapshot(*doc));
  EXPECT_FALSE(doc->IsModified());
  EXPECT_FALSE(doc->bEchecSauvegarde);
  ASSERT_FALSE(screen.messages.empty());
  EXPECT_EQ(screen.messages.back().icon, ICON_INFO);
  EXPECT_EQ(screen.messages.back().text.find("Planning enregistré\t"), 0u);
  change();
  EXPECT_EQ(ReadBytes(doc->GetRecoveryPath()), Snapshot(*doc));
  EXPECT_EQ(warnings().size(), 2u);

  // Full again: both warnings come back once.
  disk.Fill();
  change();
  change();
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(doc->OnAutoSave());
  EXPECT_EQ(warnings().size(), 4u);
  EXPECT_EQ(screen.errors.size(), 2u);
}

TEST_F(DocumentTest, AFileThatCannotReplaceTheArchiveFailsTheSave) {
  ImportDay();
  // Something that is not a file stands at the archive path.
  std::filesystem::remove(ArchivePath());
  std::filesystem::create_directories(ArchivePath() + "/inside");
  doc->SetModifiedFlag(true);
  EXPECT_FALSE(doc->OnFileSave());
  EXPECT_EQ(screen.errors.size(), 1u);
  EXPECT_TRUE(doc->bEchecSauvegarde);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(std::filesystem::is_directory(ArchivePath() + "/inside"));
  // Nothing was left beside it.
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(paths.planningFolder + "/" + kFolder))
    files += e.is_regular_file();
  EXPECT_EQ(files, 0u);
}

TEST_F(DocumentTest, ReloadedWaitingListHoldsTheSameMatches) {
  ImportDay();
  CMatch& a = MatchTimed("11:00");
  CMatch& b = MatchTimed("10:00");
  a.heureArrivee1 = "09:50";
  a.heureArrivee2 = "10:05";
  b.heureArrivee1 = "09:55";
  b.heureArrivee2 = "09:58";
  doc->matches.attente.Update(&a);
  doc->matches.attente.Update(&b);
  a.bAlerteLancement = true;
  ASSERT_EQ(doc->matches.attente.size(), 2u);
  doc->SetModifiedFlag(true);
  ASSERT_TRUE(doc->OnFileSave());

  CTressilDoc other(paths, screen, screen, settings);
  ASSERT_TRUE(other.OpenPlanning(ArchivePath()));
  EXPECT_EQ(other.GetTitle(), "Planning du Samedi 12/07/2010");
  EXPECT_EQ(other.GetPathName(), ArchivePath());
  EXPECT_FALSE(other.IsModified());
  ASSERT_EQ(other.matches.attente.size(), 2u);
  const size_t ia = doc->matches.IndexOf(&a);
  const size_t ib = doc->matches.IndexOf(&b);
  EXPECT_EQ(other.matches.attente[0], &other.matches[ib]);
  EXPECT_EQ(other.matches.attente[1], &other.matches[ia]);
  EXPECT_FALSE(other.matches[ia].bAlerteLancement);  // transient flags are not kept

  // Launching a reloaded waiting match takes it off the list.
  CMatch& first = *other.matches.attente[0];
  first.Launch();
  other.matches.attente.Update(&first);
  ASSERT_EQ(other.matches.attente.size(), 1u);
  EXPECT_EQ(other.matches.attente.GetPosition(&other.matches[ia]), 1u);
}

TEST_F(DocumentTest, OpeningADamagedArchiveKeepsTheDay) {
  ImportDay();
  const std::string before = Snapshot(*doc);
  const std::string good = ReadBytes(ArchivePath());
  ASSERT_GT(good.size(), 1000u);
  screen.AddMessage(ICON_INFO, "avant");

  // Cut anywhere: the loader fails at every length; the document keeps its day at a
  // sample of them (files are slow to write one by one).
  for (size_t n = 0; n < good.size(); ++n) {
    CTournoi t;
    CMatches m;
    CJoueurs j;
    std::string error;
    ASSERT_FALSE(LoadDayArchive(good.substr(0, n), t, m, j, &error)) << n;
    EXPECT_FALSE(error.empty());
  }
  const std::string damaged = tmp.File("damaged.tsl");
  size_t tries = 0;
  for (size_t n = 0; n < good.size(); n += 1 + n / 3, ++tries) {
    WriteBytes(damaged, good.substr(0, n));
    ASSERT_FALSE(doc->OpenPlanning(damaged)) << n;
  }
  EXPECT_EQ(screen.errors.size(), tries);
  EXPECT_NE(screen.errors.back().find("Impossible d'ouvrir le document."), std::string::npos);
  EXPECT_NE(screen.errors.back().find(damaged), std::string::npos);
  // A missing file.
  EXPECT_FALSE(doc->OpenPlanning(tmp.File("absent.tsl")));

  EXPECT_EQ(Snapshot(*doc), before);
  EXPECT_EQ(doc->GetPathName(), ArchivePath());
  ASSERT_EQ(screen.messages.size(), 1u);  // not cleared by a failed open

  // The whole file opens and clears the messages.
  ASSERT_TRUE(doc->OpenPlanning(ArchivePath()));
  EXPECT_TRUE(screen.messages.empty());
  EXPECT_EQ(Snapshot(*doc), before);
}

TEST_F(DocumentTest, ExportWritesTheExportFormAndReportsIt) {
  ImportDay();
  doc->joueurs.FindById(4)->bModifie = 1;
  MatchTimed("11:00").bReporte = 1;
  const std::string before = Snapshot(*doc);
  EXPECT_EQ(doc->GetExportFileName(), "TSL Samedi 12_07_2010.pgx");

  const std::string out = tmp.File("TSL Samedi 12_07_2010.pgx");
  ASSERT_TRUE(doc->OnExportFile(out));
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].icon, ICON_INFO);
  EXPECT_EQ(screen.messages[0].text, "Transfert sur un disque amovible correctement effectué");
  CXmlReader reader(out);
  ASSERT_TRUE(reader.IsOpen());
  ASSERT_TRUE(reader.FindElement("planning"));
  EXPECT_EQ(reader.GetAttribute("src"), "Tressil");
  ASSERT_TRUE(reader.FindElement("matches"));
  EXPECT_EQ(reader.GetAttribute("nb"), "3");
  ASSERT_TRUE(reader.FindElement("joueurs"));
  EXPECT_EQ(reader.GetAttribute("nb"), "1");
  // Exporting changes nothing in the document.
  EXPECT_EQ(Snapshot(*doc), before);

  // Same machine.
  screen.Reset();
  ASSERT_TRUE(doc->OnExportLocal());
  EXPECT_EQ(ReadBytes(doc->GetOutgoingExchangePath()), ReadBytes(out));
  EXPECT_EQ(screen.messages.back().text,
            "Transfert vers le fichier temporaire correctement effectué");

  // Failures: error posted, no file left where the export was to go.
  screen.Reset();
  EXPECT_FALSE(doc->OnExportFile(tmp.File("missing/out.pgx")));
  EXPECT_EQ(screen.messages.back().icon, ICON_ERROR);
  // The system's reason comes after the program's own text.
  EXPECT_EQ(screen.messages.back().text,
            "Transfert sur un disque amovible impossible\tDisque plein ou protégé en écriture : " +
                SystemReason(ENOENT));
  EXPECT_FALSE(std::filesystem::exists(tmp.File("missing")));
  std::filesystem::remove_all(paths.tempFolder);
  EXPECT_FALSE(doc->OnExportLocal());
  EXPECT_EQ(screen.messages.back().icon, ICON_ERROR);
  EXPECT_EQ(screen.messages.back().text,
            "Transfert vers le fichier temporaire impossible : " + SystemReason(ENOENT));
  EXPECT_FALSE(doc->OnExportFile(""));  // dialog cancelled: nothing
  EXPECT_EQ(screen.messages.size(), 2u);
}

TEST_F(DocumentTest, ImportFromTheSameMachine) {
  EXPECT_FALSE(doc->CanImportLocal());
  std::filesystem::copy_file(kDay, doc->GetIncomingExchangePath());
  EXPECT_TRUE(doc->CanImportLocal());
  ASSERT_TRUE(doc->OnImportLocal());
  EXPECT_EQ(doc->matches.size(), 4u);
  EXPECT_EQ(doc->GetTitle(), "Planning du Samedi 12/07/2010");
  EXPECT_TRUE(FileExists(ArchivePath()));
}

TEST_F(DocumentTest, CurrentPlanningCommand) {
  // A fresh installation has no current day.
  EXPECT_FALSE(doc->CanCurrentPlanning());
  EXPECT_FALSE(doc->IsCurrentPlanningChecked());
  EXPECT_FALSE(doc->OnCurrentPlanning());
  ImportDay();
  EXPECT_TRUE(doc->CanCurrentPlanning());
  EXPECT_TRUE(doc->IsCurrentPlanningChecked());
  const std::string before = Snapshot(*doc);
  doc->OnNewDocument();
  EXPECT_FALSE(doc->IsCurrentPlanningChecked());
  EXPECT_TRUE(doc->matches.empty());
  ASSERT_TRUE(doc->OnCurrentPlanning());
  EXPECT_TRUE(doc->IsCurrentPlanningChecked());
  EXPECT_EQ(Snapshot(*doc), before);
}

TEST_F(DocumentTest, TheDemoDayRoundTripsThroughItsArchive) {
  ASSERT_TRUE(doc->ImportChosenFile(std::string(TRESSIL_RES) + "/demo/PLD-TSL.pgx"));
  ASSERT_GT(doc->matches.size(), 10u);
  // A morning at the desk: arrivals, a launch, a result, a player's sheet.
  for (size_t i = 0; i < 4; ++i) {
    CMatch& m = doc->matches[i];
    if (m.IsClosed()) continue;
    m.heureArrivee1 = "08:5" + std::to_string(i);
    m.heureArrivee2 = "09:0" + std::to_string(i);
    doc->matches.attente.Update(&m);
  }
  ASSERT_FALSE(doc->matches.attente.empty());
  doc->matches[5].boite.score = "6/3 6/4";
  doc->matches[5].boite.vainqueur = doc->matches[5].iJoueur1;
  doc->joueurs[0].solde = 0.5f;
  doc->joueurs[0].bModifie = 1;
  doc->SetModifiedFlag(true);
  ASSERT_TRUE(doc->OnFileSave());

  CTressilDoc other(paths, screen, screen, settings);
  ASSERT_TRUE(other.OpenPlanning(doc->GetPathName()));
  EXPECT_EQ(Snapshot(other), Snapshot(*doc));
  ASSERT_EQ(other.matches.attente.size(), doc->matches.attente.size());
  for (size_t i = 0; i < doc->matches.attente.size(); ++i) {
    EXPECT_EQ(other.matches.IndexOf(other.matches.attente[i]),
              doc->matches.IndexOf(doc->matches.attente[i]));
  }
  // Both export the same file for Plandor.
  ASSERT_TRUE(doc->WritePlanning(tmp.File("a.pgx")));
  ASSERT_TRUE(other.WritePlanning(tmp.File("b.pgx")));
  EXPECT_EQ(ReadBytes(tmp.File("a.pgx")), ReadBytes(tmp.File("b.pgx")));
}
