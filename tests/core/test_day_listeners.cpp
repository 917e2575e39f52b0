// What the day tells its viewers: "about to replace" while the old day is still whole, then
// one notice of the new day once its workflow is done (title, path and messages set); and
// after every change, where it came from and what it touched. The document's explicit calls
// for a committed step, a change outside the history and a state saved or read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DocTestUtil.h"
#include "TestUtil.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"

using namespace tressil;

namespace {

const std::string kDay = std::string(TRESSIL_FIXTURES) + "/document/day.pgx";

const char* OriginName(ChangeOrigin o) {
  switch (o) {
    case ChangeOrigin::Desk: return "desk";
    case ChangeOrigin::History: return "history";
    case ChangeOrigin::File: return "file";
    case ChangeOrigin::Network: return "network";
  }
  return "?";
}

class DayListenersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.planningFolder = tmp.File("Planning");
    paths.tempFolder = tmp.File("tmp");
    std::filesystem::create_directories(paths.tempFolder);
    doc = std::make_unique<CTressilDoc>(paths, screen, screen, settings);
    SetClock(&clock);
    ASSERT_TRUE(doc->ImportChosenFile(kDay));
    archive = doc->GetArchivePath();
    screen.Reset();
    Listen();
  }
  void TearDown() override { SetClock(nullptr); }

  // Every notice as a line: "about <matches held>" or "<origin> <what>".
  void Listen() {
    DayListener l;
    l.aboutToReplace = [this](const CTressilDoc& d) {
      heard.push_back("about " + std::to_string(d.matches.size()));
    };
    l.changed = [this](const CTressilDoc& d, const DayChange& c) {
      last = c;
      std::string line = OriginName(c.origin);
      if (c.replaced) line += " replaced '" + d.GetTitle() + "'";
      if (c.wholeDay) line += " whole";
      for (const MatchKey& k : c.matches) line += " " + FormatMatchKey(k);
      for (std::int16_t p : c.players) line += " player " + std::to_string(p);
      if (d.IsModified()) line += " modified";
      heard.push_back(line);
    };
    id = doc->AddDayListener(std::move(l));
  }

  DeskAction Note(std::size_t match, const std::string& text) {
    DeskAction a;
    a.kind = DeskActionKind::Note;
    a.match = doc->matches.KeyOf(doc->matches[match]);
    a.text = text;
    return a;
  }

  TempDir tmp;
  DocumentPaths paths;
  CScreenRecorder screen;
  CSettingsStore settings;
  CFixedClock clock{LocalTime{2010, 7, 12, 10, 1, 0, 1}};
  std::unique_ptr<CTressilDoc> doc;
  std::string archive;
  std::vector<std::string> heard;
  DayChange last;
  DayListenerId id = 0;
};

}  // namespace

TEST_F(DayListenersTest, EachWayOfReplacingTheDayIsAnnouncedFirstAndToldOnceDone) {
  const std::size_t held = doc->matches.size();
  ASSERT_GT(held, 0u);
  const std::string title = doc->GetTitle();
  settings.SetSetting("general", "docCourant", archive);
  struct Case {
    const char* name;
    std::function<bool()> replace;
    std::string told;  // the notice after "about <held>"
  };
  const Case cases[] = {
      {"import",
       [&] {
         screen.yesNoAnswers.push_back(true);  // the archived day replaced
         return doc->ImportChosenFile(kDay);
       }, "file replaced '" + title + "' whole"},
      {"open", [&] { return doc->OnOpenDocument(archive); }, "file replaced '" + title + "' whole"},
      {"old day", [&] { return doc->OpenPlanning(archive); }, "file replaced '" + title + "' whole"},
      {"current day", [&] { return doc->OnCurrentPlanning(); },
       "file replaced '" + title + "' whole"},
      {"read", [&] { return doc->ReadPlanning(kDay); }, "file replaced '" + title + "' whole"},
      {"new", [&] { return doc->OnNewDocument(); }, "file replaced 'Planning vide' whole"},
  };
  for (const Case& c : cases) {
    if (doc->matches.size() != held) ASSERT_TRUE(doc->OnOpenDocument(archive));
    // Worked on first: the desk's step goes with the day.
    ASSERT_TRUE(ApplyDeskAction(*doc, Note(0, "vu")).Done()) << c.name;
    doc->MarkUnmodified();  // no question before leaving it
    heard.clear();
    ASSERT_TRUE(c.replace()) << c.name;
    EXPECT_EQ(heard, (std::vector<std::string>{"about " + std::to_string(held), c.told}))
        << c.name;
    EXPECT_FALSE(doc->History().CanUndo()) << c.name;
  }
  // Emptied by hand (the tests' days are built so): a day replaced by an empty one.
  heard.clear();
  doc->DeleteContents();
  EXPECT_EQ(heard, (std::vector<std::string>{"about 0", "file replaced 'Planning vide' whole"}));
  // A file that cannot be read replaces nothing and says nothing to the viewers.
  ASSERT_TRUE(doc->OnOpenDocument(archive));
  heard.clear();
  EXPECT_FALSE(doc->OnOpenDocument(tmp.File("missing.tsl")));
  EXPECT_FALSE(doc->ImportChosenFile(tmp.File("missing.pgx")));
  EXPECT_TRUE(heard.empty());
}

TEST_F(DayListenersTest, EachChangeSaysWhereItCameFromAndWhatItTouched) {
  const std::string key0 = FormatMatchKey(doc->matches.KeyOf(doc->matches[0]));
  const std::string key1 = FormatMatchKey(doc->matches.KeyOf(doc->matches[1]));
  const std::int16_t player = doc->joueurs[0].id;
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"desk action", [&] { ApplyDeskAction(*doc, Note(0, "pluie")); },
       {"desk " + key0 + " modified"}},
      {"undo", [&] { doc->Undo(); }, {"history " + key0 + " modified"}},
      {"redo", [&] { doc->Redo(); }, {"history " + key0 + " modified"}},
      {"from a board's client",
       [&] {
         DeskAction a = Note(1, "terrain glissant");
         a.boardVersion = 7;
         ApplyDeskAction(*doc, a);
       },
       {"network " + key1 + " modified"}},
      {"posted without a board version (tressil-cli)",
       [&] {
         CDeskQueue queue;
         queue.Post(Note(1, "reprise"));
         queue.Pump(*doc);
       },
       {"desk " + key1 + " modified"}},
      {"refused", [&] {
         DeskAction a = Note(0, "x");
         a.match = MatchKey{99, 99, 99};
         ApplyDeskAction(*doc, a);
       }, {}},
      {"player sheet", [&] { PlayerSheetValidated(*doc, player); },
       {"desk player " + std::to_string(player) + " modified"}},
      {"outside the history", [&] { doc->SetModifiedFlag(true); }, {"desk whole modified"}},
      {"saved", [&] { ASSERT_TRUE(doc->OnFileSave()); }, {}},
      {"marked unmodified", [&] { doc->MarkUnmodified(); }, {}},
  };
  for (const Case& c : cases) {
    heard.clear();
    c.act();
    EXPECT_EQ(heard, c.told) << c.name;
  }
  EXPECT_TRUE(last.Touches(MatchKey{99, 99, 99}));  // a whole-day change touches any match
  doc->RemoveDayListener(id);
  heard.clear();
  ApplyDeskAction(*doc, Note(0, "plus personne"));
  EXPECT_TRUE(heard.empty());
}

TEST_F(DayListenersTest, AStepACommitAChangeOutsideTheHistoryAndAStateRead) {
  CMatch& m = doc->matches[0];
  const std::string note = m.boite.note;
  // A committed step is undone whole.
  m.boite.note = "a";
  doc->CommitDeskStep("note a");
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->History().UndoText(), "note a");
  // A change outside the history is no step, and the next step starts from it.
  CMatch& other = doc->matches[1];
  other.boite.heure = "23:00";
  doc->ChangedOutsideHistory({});
  EXPECT_EQ(doc->History().StepCount(), 1u);
  m.boite.note = "b";
  doc->CommitDeskStep("note b");
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(m.boite.note, "a");
  ASSERT_TRUE(doc->Undo());
  EXPECT_EQ(m.boite.note, note);
  EXPECT_EQ(other.boite.heure, "23:00");
  // A state read or saved: not modified, where the next step starts; the redo steps stay.
  doc->MarkUnmodified();
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(doc->History().CanRedo());
  ASSERT_TRUE(doc->Redo());
  EXPECT_EQ(m.boite.note, "a");
  EXPECT_TRUE(doc->IsModified());
}
