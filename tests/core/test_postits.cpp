#include <gtest/gtest.h>

#include <vector>

#include "TestUtil.h"
#include "document/Ports.h"
#include "model/FileUtil.h"
#include "rules/PostIts.h"
#include "text/Strings.h"

using namespace tressil;

namespace {

LocalTime At(int day, int hour, int minute, int second = 0) {
  LocalTime t;
  t.year = 2010;
  t.month = 6;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

CPostIt Make(int hour, int minute, const std::string& text, int frequence = 0, int lu = 0) {
  CPostIt p;
  p.heure = MakeHeure(At(19, 0, 0), hour, minute);
  p.texte = text;
  p.frequence = static_cast<std::int16_t>(frequence);
  p.lu = static_cast<std::int16_t>(lu);
  return p;
}

std::vector<std::string> Texts(const CPostIts& list) {
  std::vector<std::string> out;
  for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].texte);
  return out;
}

class Recorder : public IMessagePort {
 public:
  std::vector<std::pair<int, std::string>> lines;
  void AddMessage(int icon, const std::string& text) override { lines.emplace_back(icon, text); }
  void ClearMessages() override { lines.clear(); }
};

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

}  // namespace

TEST(PostIts, TakeDueTextsOverADay) {
  CPostIts list;
  list.Add(Make(14, 30, "appeler le juge"));
  list.Add(Make(14, 30, "balles neuves", 1));
  list.Add(Make(14, 31, "court 3"));
  list.Add(Make(14, 30, "buvette"));

  struct Step {
    LocalTime now;
    std::string due;
    std::vector<std::string> left;
    bool modified;
  };
  const Step steps[] = {
      // Before the minute: nothing.
      {At(19, 14, 29, 50), "", {"appeler le juge", "balles neuves", "court 3", "buvette"}, false},
      // Three in one minute, in list order; the once-only ones go, the every-day one stays.
      {At(19, 14, 30, 5), "appeler le juge\nballes neuves\nbuvette\n", {"balles neuves", "court 3"}, true},
      // Later checks of the same minute find nothing.
      {At(19, 14, 30, 15), "", {"balles neuves", "court 3"}, false},
      {At(19, 14, 30, 55), "", {"balles neuves", "court 3"}, false},
      // The next minute: its own post-it; the every-day one is armed again.
      {At(19, 14, 31, 0), "court 3\n", {"balles neuves"}, true},
      {At(19, 14, 32, 0), "", {"balles neuves"}, false},
      // The next day at the same minute it fires again and stays.
      {At(20, 14, 30, 2), "balles neuves\n", {"balles neuves"}, true},
      {At(20, 14, 30, 12), "", {"balles neuves"}, false},
  };
  // Each check loads the file, takes what is due and writes the list back when it changed.
  TempDir dir;
  const std::string path = dir.File("PostIt.xml");
  ASSERT_TRUE(list.Save(path, "1"));
  for (const Step& s : steps) {
    SCOPED_TRACE(FormatHHMMSS(s.now) + " day " + std::to_string(s.now.day));
    CPostIts check;
    ASSERT_EQ(check.Load(path), CPostIts::LoadResult::Loaded);
    EXPECT_EQ(check.TakeDueTexts(s.now), s.due);
    EXPECT_EQ(Texts(check), s.left);
    EXPECT_EQ(check.IsModified(), s.modified);
    if (check.IsModified()) {
      ASSERT_TRUE(check.Save(path, "1"));
    }
  }
}

TEST(PostIts, FileWrittenAsLaidOut) {
  TempDir dir;
  const std::string path = dir.File("PostIt.xml");
  CPostIts list;
  CPostIt a;
  a.heure = 1277042400;
  a.texte = "Dire \"bravo\" & l'arbitre <court 2>\nPrévenir Zoé";
  a.frequence = 1;
  a.lu = 0;
  CPostIt b;
  b.heure = -5;
  b.texte = "";
  b.lu = 1;
  list.Add(a);
  list.Add(b);
  ASSERT_TRUE(list.IsModified());
  ASSERT_TRUE(list.Save(path, "2.1.0"));
  EXPECT_FALSE(list.IsModified());
  EXPECT_EQ(ReadBytes(path),
            kDeclaration +
                "\r\n<postits version=\"2.1.0\" nb=\"2\">"
                "\r\n  <postit>"
                "\r\n    <heure>1277042400</heure>"
                "\r\n    <texte>Dire &quot;bravo&quot; &amp; l&apos;arbitre &lt;court 2&gt;\r\nPr\xE9venir Zo\xE9</texte>"
                "\r\n    <frequence>1</frequence>"
                "\r\n    <lu>0</lu>"
                "\r\n  </postit>"
                "\r\n  <postit>"
                "\r\n    <heure>-5</heure>"
                "\r\n    <texte></texte>"
                "\r\n    <frequence>0</frequence>"
                "\r\n    <lu>1</lu>"
                "\r\n  </postit>"
                "\r\n</postits>\r\n");

  CPostIts back;
  ASSERT_EQ(back.Load(path), CPostIts::LoadResult::Loaded);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], a);
  EXPECT_EQ(back[1], b);
  EXPECT_FALSE(back.IsModified());

  // An empty list keeps the root with nb="0".
  CPostIts none;
  ASSERT_TRUE(none.Save(path, "2.1.0"));
  EXPECT_EQ(ReadBytes(path), kDeclaration + "\r\n<postits version=\"2.1.0\" nb=\"0\">\r\n</postits>\r\n");
}

TEST(PostIts, ElementsAreReadWhateverNbSays) {
  TempDir dir;
  const std::string path = dir.File("PostIt.xml");
  // No nb; a post-it without a time and one with a text for a time are in no list; a
  // missing frequency or flag reads as 0.
  WriteBytes(path, kDeclaration +
                       "\r\n<postits version=\"1\">\r\n"
                       "<postit>\r\n<heure>100</heure>\r\n<texte>un</texte>\r\n<frequence>1</frequence>\r\n<lu>0</lu>\r\n</postit>\r\n"
                       "<postit>\r\n<texte>sans heure</texte>\r\n<frequence>0</frequence>\r\n<lu>0</lu>\r\n</postit>\r\n"
                       "<postit>\r\n<heure>midi</heure>\r\n<texte>heure illisible</texte>\r\n</postit>\r\n"
                       "<postit>\r\n<heure>200</heure>\r\n<texte>deux</texte>\r\n</postit>\r\n"
                       "</postits>\r\n");
  CPostIts list;
  ASSERT_EQ(list.Load(path), CPostIts::LoadResult::Loaded);
  ASSERT_EQ(Texts(list), (std::vector<std::string>{"un", "deux"}));
  EXPECT_EQ(list[0].heure, 100);
  EXPECT_EQ(list[0].frequence, 1);
  EXPECT_EQ(list[1].heure, 200);
  EXPECT_EQ(list[1].frequence, 0);
  EXPECT_EQ(list[1].lu, 0);

  // nb larger or smaller than the elements changes nothing.
  WriteBytes(path, kDeclaration +
                       "\r\n<postits version=\"1\" nb=\"1\">\r\n"
                       "<postit>\r\n<heure>1</heure>\r\n<texte>a</texte>\r\n</postit>\r\n"
                       "<postit>\r\n<heure>2</heure>\r\n<texte>b</texte>\r\n</postit>\r\n"
                       "</postits>\r\n");
  ASSERT_EQ(list.Load(path), CPostIts::LoadResult::Loaded);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b"}));
}

TEST(PostIts, StepWritesOnlyAChangedListAndNeverOverADamagedFile) {
  TempDir dir;
  const std::string path = dir.File("PostIt.xml");
  Recorder messages;
  std::vector<std::string> shown;
  CPostItFileStep step(path, "3", &messages, [&](const std::string& t) { shown.push_back(t); });

  // No file: nothing due, nothing written.
  step.RunPostItStep(At(19, 10, 0));
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(shown, (std::vector<std::string>{""}));

  // A file in another layout (LF, no indentation) is rewritten only when something fell due.
  const std::string foreign = kDeclaration + "\n<postits nb=\"1\">\n<postit>\n<heure>" +
                              std::to_string(Make(10, 5, "x").heure) +
                              "</heure>\n<texte>eau</texte>\n<frequence>0</frequence>\n<lu>0</lu>\n</postit>\n</postits>\n";
  WriteBytes(path, foreign);
  step.RunPostItStep(At(19, 10, 4, 50));
  EXPECT_EQ(ReadBytes(path), foreign);
  step.RunPostItStep(At(19, 10, 5, 0));
  EXPECT_EQ(shown.back(), "eau\n");
  EXPECT_EQ(ReadBytes(path), kDeclaration + "\r\n<postits version=\"3\" nb=\"0\">\r\n</postits>\r\n");

  // A damaged file is left as it is, checks go on, and the messages list hears of it once.
  const std::vector<std::string> damaged = {
      "<postits nb=\"1\"><postit><heure>1</heure></postit></postits>",  // no declaration
      kDeclaration + "\r\n<options>\r\n</options>\r\n",                  // not post-its
      "",
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    WriteBytes(path, bytes);
    messages.lines.clear();
    step.RunPostItStep(At(19, 11, 0));
    step.RunPostItStep(At(19, 11, 1));
    EXPECT_EQ(ReadBytes(path), bytes);
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_EQ(messages.lines[0].first, ICON_WARNING);
    EXPECT_NE(messages.lines[0].second.find(path), std::string::npos);
    EXPECT_EQ(shown.back(), "");
    // Readable again: a later damage is reported again.
    WriteBytes(path, kDeclaration + "\r\n<postits nb=\"0\">\r\n</postits>\r\n");
    step.RunPostItStep(At(19, 11, 2));
  }
}

TEST(PostIts, AnEntryWithoutAUsableTimeIsKeptInTheFileWhenTheListIsWritten) {
  TempDir dir;
  const std::string path = dir.File("PostIt.xml");
  const std::string due = std::to_string(Make(10, 5, "x").heure);
  WriteBytes(path, kDeclaration +
                       "\r\n<postits version=\"1\" nb=\"3\">\r\n"
                       "<postit>\r\n<heure>midi</heure>\r\n<texte>appeler &amp; rappeler</texte>\r\n<frequence>1</frequence>\r\n<lu>0</lu>\r\n</postit>\r\n"
                       "<postit>\r\n<heure>" + due + "</heure>\r\n<texte>eau</texte>\r\n<frequence>0</frequence>\r\n<lu>0</lu>\r\n</postit>\r\n"
                       "<postit>\r\n<texte>sans heure</texte>\r\n</postit>\r\n"
                       "</postits>\r\n");
  Recorder messages;
  std::vector<std::string> shown;
  CPostItFileStep step(path, "3", &messages, [&](const std::string& t) { shown.push_back(t); });
  // The once-only post-it falls due and goes: the list is written, the others stay in it.
  step.RunPostItStep(At(19, 10, 5));
  EXPECT_EQ(shown.back(), "eau\n");
  EXPECT_EQ(ReadBytes(path),
            kDeclaration + "\r\n<postits version=\"3\" nb=\"2\">\r\n"
                           "  <postit>\r\n    <heure>midi</heure>\r\n    <texte>appeler &amp; rappeler</texte>\r\n"
                           "    <frequence>1</frequence>\r\n    <lu>0</lu>\r\n  </postit>\r\n"
                           "  <postit>\r\n    <heure></heure>\r\n    <texte>sans heure</texte>\r\n"
                           "    <frequence></frequence>\r\n    <lu></lu>\r\n  </postit>\r\n</postits>\r\n");
  // Shown nowhere, and still there after the dialog's own save.
  CPostIts list;
  ASSERT_EQ(list.Load(path), CPostIts::LoadResult::Loaded);
  EXPECT_TRUE(list.empty());
  list.Add(Make(9, 0, "nouveau"));
  ASSERT_TRUE(list.Save(path, "3"));
  const std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("<heure>midi</heure>"), std::string::npos);
  EXPECT_NE(bytes.find("<texte>sans heure</texte>"), std::string::npos);
  EXPECT_NE(bytes.find("<texte>nouveau</texte>"), std::string::npos);
}

TEST(PostIts, DisplayLines) {
  const std::string sixty(60, 'x');
  struct Case {
    CPostIt p;
    std::string line;
  };
  const Case cases[] = {
      {Make(9, 5, "eau", 1), "*\t09:05\teau"},
      {Make(14, 30, "eau"), "\t14:30\teau"},
      // Marker, tabs and time count: 7 + 48 characters of text, then "...".
      {Make(14, 30, sixty), "\t14:30\t" + std::string(48, 'x') + "..."},
      // Characters, not bytes: an accent is one.
      {Make(14, 30, std::string(47, 'e') + "\xC3\xA9" + "z"), "\t14:30\t" + std::string(47, 'e') + "\xC3\xA9..."},
      {Make(14, 30, std::string(48, 'y')), "\t14:30\t" + std::string(48, 'y')},
  };
  for (const Case& c : cases) EXPECT_EQ(CPostIts::DisplayLine(c.p), c.line);
}
