// The archived days the dialog offers: dates read from the file names whatever their
// language or zeros, the tournament folders, and a day opened only after the question
// about a modified one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/ArchiveDays.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"

using namespace tressil;
namespace fs = std::filesystem;

// Each case pairs a file name with the date it must give, or none. Accepted names have a weekday
// word, a space, then day, month and year joined by one repeated separator (underscore or hyphen)
// and a .tsl extension in any case. Impossible dates are refused: 29 February passes in 2000 but
// not 2011, and 31 April, month 13, day 0, year 0 and a five-digit year all fail.
TEST(ArchiveDays, DatesAreReadFromTheFileNames) {
  struct Case {
    const char* name;
    std::optional<DayDate> date;
  };
  const Case cases[] = {
      {"Samedi 21_08_2010.tsl", DayDate{2010, 8, 21}},
      {"Saturday 21_08_2010.tsl", DayDate{2010, 8, 21}},
      {"Dimanche 1_8_2010.tsl", DayDate{2010, 8, 1}},   // Plandor without leading zeros
      {"Samedi 21-08-2010.tsl", DayDate{2010, 8, 21}},  // a date written with dots
      {"Samedi 21_08_2010.TSL", DayDate{2010, 8, 21}},
      {"Mardi 29_02_2000.tsl", DayDate{2000, 2, 29}},
      {"Lundi 29_02_2011.tsl", std::nullopt},
      {"Samedi 31_04_2010.tsl", std::nullopt},
      {"Samedi 21_13_2010.tsl", std::nullopt},
      {"Samedi 0_08_2010.tsl", std::nullopt},
      {"Samedi 21_08_0.tsl", std::nullopt},
      {"Samedi 21_08_20100.tsl", std::nullopt},
      {"Samedi 21_08-2010.tsl", std::nullopt},
      {"Samedi 21_08_2010 (copie).tsl", std::nullopt},
      {"Samedi 2a_08_2010.tsl", std::nullopt},
      {"Samedi 21_08_.tsl", std::nullopt},
      {"Samedi _08_2010.tsl", std::nullopt},
      {"21_08_2010.tsl", std::nullopt},
      {" 21_08_2010.tsl", std::nullopt},
      {"Samedi 21_08_2010.tsl.bak", std::nullopt},
      {".tsl", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE tags any failing expectation with the file name, so the failing case can be
    // identified.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseDayFileName(c.name), c.date);
  }
}

// Only regular files whose names parse as real dates are listed. The dated folder, notes.txt,
// garbage.tsl and 31 February are all dropped.
TEST(ArchiveDays, AFolderGivesItsDaysByDateWithTheirActualNames) {
  TempDir tmp;
  for (const char* name : {"Samedi 21_08_2010.tsl", "Sunday 22_8_2010.tsl", "notes.txt",
                           "garbage.tsl", "Samedi 31_02_2010.tsl", "Zzz 21_08_2010.tsl"})
    WriteBytes(tmp.File(name), "x");
  fs::create_directories(tmp.File("Lundi 23_08_2010.tsl"));  // a folder is no day
  const auto days = ListArchivedDays(tmp.Path().string());
  // Two files give 21 August, and only the one named Samedi is expected. The map keeps each file's
  // actual name under its date.
  const std::map<DayDate, std::string> expected = {
      {{2010, 8, 21}, "Samedi 21_08_2010.tsl"},
      {{2010, 8, 22}, "Sunday 22_8_2010.tsl"},
  };
  EXPECT_EQ(days, expected);
  // A folder that does not exist gives an empty map rather than an error.
  EXPECT_TRUE(ListArchivedDays(tmp.File("absent")).empty());
}

TEST(ArchiveDays, TournamentFoldersSortedAndTheCurrentOneFound) {
  TempDir tmp;
  for (const char* name : {"TC PARIS - Open", "AS LYON - Hiver", "as lyon - Ete"})
    fs::create_directories(tmp.File(name));
  WriteBytes(tmp.File("Tressil.xml"), "x");
  const std::vector<std::string> folders = ListTournamentFolders(tmp.Path().string());
  // Only folders are listed, so Tressil.xml is left out. They sort without regard to case, so "as
  // lyon - Ete" comes before "AS LYON - Hiver".
  EXPECT_EQ(folders, (std::vector<std::string>{"as lyon - Ete", "AS LYON - Hiver",
                                                "TC PARIS - Open"}));
  EXPECT_EQ(FindTournamentFolder(folders, "AS LYON - HIVER"), 1);
  // Matching ignores case and accepts a leading part of the name. Here "tc paris" finds index 2,
  // and a name matching no folder gives -1.
  EXPECT_EQ(FindTournamentFolder(folders, "tc paris"), 2);
  EXPECT_EQ(FindTournamentFolder(folders, "CLUB INCONNU - Tournoi Inconnu"), -1);
  EXPECT_TRUE(ListTournamentFolders(tmp.File("absent")).empty());
}

TEST(ArchiveDays, AModifiedDayIsOfferedForSavingFirst) {
  TempDir tmp;
  CScreenRecorder screen;
  CSettingsStore settings;
  CFixedClock clock{LocalTime{2010, 7, 12, 10, 1, 0, 6}};
  SetClock(&clock);
  CTressilDoc doc({tmp.File("Planning"), tmp.File("tmp")}, screen, screen, settings);
  ASSERT_TRUE(doc.ImportChosenFile(std::string(TRESSIL_FIXTURES) + "/document/day.pgx"));
  const std::string archived = doc.GetArchivePath();
  // The archived day is replaced by a new one marked modified, so opening the archive must first
  // ask whether to save it.
  doc.OnNewDocument();
  doc.tournoi.nom = "Travail en cours";
  doc.SetModifiedFlag(true);
  screen.Reset();

  screen.yesNoCancelAnswers = {Answer::Cancel};
  EXPECT_FALSE(OpenArchivedDay(doc, archived));
  ASSERT_EQ(screen.questions.size(), 1u);
  // rfind at position 0 checks that the question starts with this text.
  EXPECT_EQ(screen.questions[0].rfind("Enregistrer les modifications apportées à", 0), 0u);
  EXPECT_EQ(doc.tournoi.nom, "Travail en cours");
  EXPECT_TRUE(doc.IsModified());

  screen.yesNoCancelAnswers = {Answer::No};
  // Answering No drops the work and opens the archive: its four matches, unmodified.
  EXPECT_TRUE(OpenArchivedDay(doc, archived));
  EXPECT_EQ(doc.GetPathName(), archived);
  EXPECT_EQ(doc.matches.size(), 4u);
  EXPECT_FALSE(doc.IsModified());
  SetClock(nullptr);
}
