/*
 * Checks the settings store. Values are kept by section and key, and a read with a default stores
 * that default. Saving writes the stored values as an ISO-8859-1 XML file with CR LF line ends,
 * then empties the store. Loading reports Loaded, Missing or Unreadable: a well-formed file is
 * read by its elements whatever its layout, a damaged one line by line as far as it goes, and an
 * unreadable one can be moved aside. Reads and writes from two threads must not lose entries.
 */
#include <gtest/gtest.h>

#include <thread>

#include "TestUtil.h"
#include "document/Settings.h"

using namespace tressil;

// Reading with a default stores it: sauve is present, while verif, never asked for, is not.
// Sections come out in name order here, aspect before parametres, although parametres was read
// first.
TEST(Settings, DefaultsAreStoredAndWrittenOnlyWhenRead) {
  TempDir dir;
  const auto path = dir.File("Tressil.xml");
  CSettingsStore s;
  s.LoadSettings(path);  // no file yet
  EXPECT_EQ(s.GetSettingInt("parametres", "sauve", 5), 5);
  EXPECT_EQ(s.GetSetting("aspect", "langue", ""), "");
  EXPECT_TRUE(s.Contains("parametres", "sauve"));
  EXPECT_FALSE(s.Contains("parametres", "verif"));
  ASSERT_TRUE(s.SaveSettings(path, "1.0.0"));
  EXPECT_TRUE(s.Snapshot().empty());  // saving empties the store
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes,
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<options version=\"1.0.0\">"
            "\r\n  <aspect>\r\n    <langue></langue>\r\n  </aspect>"
            "\r\n  <parametres>\r\n    <sauve>5</sauve>\r\n  </parametres>\r\n</options>\r\n");
  s.LoadSettings(path);
  // The saved 5 wins over the default 99.
  EXPECT_EQ(s.GetSettingInt("parametres", "sauve", 99), 5);
}

TEST(Settings, IntegerConversion) {
  CSettingsStore s;
  s.SetSetting("a", "empty", "");
  s.SetSetting("a", "junk", "abc");
  s.SetSetting("a", "lead", "  42xyz");
  // Stored text converts by its leading number: empty and abc give 0, not the default; leading
  // spaces are skipped and trailing letters ignored, so "  42xyz" gives 42.
  EXPECT_EQ(s.GetSettingInt("a", "empty", 7), 0);
  EXPECT_EQ(s.GetSettingInt("a", "junk", 7), 0);
  EXPECT_EQ(s.GetSettingInt("a", "lead", 7), 42);
  EXPECT_EQ(s.GetSettingInt("a", "missing", 7), 7);
  // The GetSettingInt call above stored its default 7 as text, so this default x is not used.
  EXPECT_EQ(s.GetSetting("a", "missing", "x"), "7");
}

TEST(Settings, FileQuirksAndSpecialCharacters) {
  TempDir dir;
  const auto path = dir.File("s.xml");
  CSettingsStore s;
  // Markup characters and an accented path must survive a save and a load unchanged.
  s.SetSetting("messagerie", "serveur", "a<b>&c");
  s.SetSetting("general", "docCourant", "/home/x/Éloi.tsl");
  ASSERT_TRUE(s.SaveSettings(path, "1"));
  s.LoadSettings(path);
  EXPECT_EQ(s.GetSetting("messagerie", "serveur", ""), "a<b>&c");
  EXPECT_EQ(s.GetSetting("general", "docCourant", ""), "/home/x/Éloi.tsl");

  // A well-formed file is read by its structure: a value may begin with a line end; a
  // repeated section replaces the earlier one.
  WriteBytes(path,
             "<?xml version=\"1.0\"?>\r\n<options>\r\n<a>\r\n<k1>\r\nv</k1>\r\n<k2>2</k2>\r\n"
             "</a>\r\n<b>\r\n<x>1</x>\r\n</b>\r\n<b>\r\n<y>2</y>\r\n</b>\r\n</options>\r\n");
  EXPECT_EQ(s.LoadSettings(path), SettingsLoad::Loaded);
  auto snap = s.Snapshot();
  // The CR LF after the opening tag comes back as a single line feed at the start of the value.
  EXPECT_EQ(snap["a"]["k1"], "\nv");
  EXPECT_EQ(snap["a"]["k2"], "2");
  EXPECT_EQ(snap.count("k1"), 0u);
  // The second b section replaced the first: x is gone, y is kept.
  EXPECT_EQ(snap["b"].count("x"), 0u);
  EXPECT_EQ(snap["b"]["y"], "2");
  // A damaged one is read line by line, as far as it goes: there a value beginning with a
  // line end opens a section.
  WriteBytes(path,
             "<?xml version=\"1.0\"?>\r\n<options>\r\n<a>\r\n<k1>\r\nv</k1>\r\n<k2>2</k2>\r\n");
  EXPECT_EQ(s.LoadSettings(path), SettingsLoad::Loaded);
  snap = s.Snapshot();
  // <k1> followed by its line end opened a section named k1, so k2 lands there and a stays empty.
  EXPECT_EQ(snap["k1"]["k2"], "2");
  EXPECT_EQ(snap["a"].size(), 0u);
}

TEST(Settings, DamagedFilesLoadWhatTheyCanAndSaveClean) {
  TempDir dir;
  const auto path = dir.File("s.xml");
  const std::string head = "<?xml version=\"1.0\"?>\r\n<options version=\"1\">\r\n";
  const std::string good = "<parametres>\r\n<sauve>3</sauve>\r\n";
  std::string junk;
  // Multiplying by the odd 7919 runs through all 256 byte values, control and high bytes included.
  for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 7919) % 256);
  struct Case {
    const char* what;
    std::string bytes;
    bool keepsSauve;
  } cases[] = {
      {"truncated", head + good + "<verif>1", true},
      {"binary junk", head + good + junk + "\r\n<x y z>\x01\x02</x>\r\n", true},
      {"no declaration", "<options>\r\n" + good, false},
      {"huge value", head + good + "<big>" + std::string(10000, 'v') + "</big>\r\n", true},
      {"empty", "", false},
  };
  // Only the files with no declaration and the empty file lose sauve and fall back to 5; the
  // others keep the 3 read before the damage.
  for (const auto& c : cases) {
    WriteBytes(path, c.bytes);
    CSettingsStore s;
    s.LoadSettings(path);
    EXPECT_EQ(s.GetSettingInt("parametres", "sauve", 5), c.keepsSauve ? 3 : 5) << c.what;
    ASSERT_TRUE(s.SaveSettings(path, "1")) << c.what;
    // What we wrote reads back whole and holds only clean names.
    CSettingsStore again;
    again.LoadSettings(path);
    auto snap = again.Snapshot();
    EXPECT_EQ(snap["parametres"]["sauve"], c.keepsSauve ? "3" : "5") << c.what;
    // Names must hold no markup, quote, equals sign, space or \x01 byte, and values no \x01, so
    // damaged input never reaches the saved file.
    for (const auto& [section, keys] : snap) {
      EXPECT_EQ(section.find_first_of("<>\"= \x01"), std::string::npos) << c.what;
      for (const auto& [k, v] : keys) {
        EXPECT_EQ(k.find_first_of("<>\"= \x01"), std::string::npos) << c.what;
        EXPECT_EQ(v.find('\x01'), std::string::npos) << c.what;
      }
    }
  }
}

TEST(Settings, ConcurrentAccessFromTwoThreads) {
  CSettingsStore s;
  std::thread worker([&] {
    for (int i = 0; i < 20000; ++i) s.SetSetting("messagerie", "destinataire", std::to_string(i));
  });
  // Fifty keys are read with defaults while the other thread writes; a lost insertion would leave
  // fewer than 50, and a lost last write a value other than 19999.
  for (int i = 0; i < 20000; ++i) s.GetSettingInt("couleurs", "c" + std::to_string(i % 50), i);
  worker.join();
  EXPECT_EQ(s.GetSetting("messagerie", "destinataire", ""), "19999");
  EXPECT_EQ(s.Snapshot()["couleurs"].size(), 50u);
}

TEST(Settings, AWellFormedFileIsReadWhateverItsLayoutAndAnUnreadableOneIsKeptAside) {
  TempDir dir;
  const auto path = dir.File("Tressil.xml");
  // One line, as another tool writes it; comments, single quotes, an empty key.
  WriteBytes(path,
             "<?xml version='1.0' encoding='ISO-8859-1'?><!-- edited --><options version='1'>"
             "<messagerie><serveur>smtp.club.fr</serveur><expediteur/></messagerie>"
             "<parametres><sauve>3</sauve></parametres>"
             "<general><docCourant>/d/T - O/Samedi 12_07_2010.tsl</docCourant></general>"
             "</options>");
  CSettingsStore s;
  EXPECT_EQ(s.LoadSettings(path), SettingsLoad::Loaded);
  EXPECT_EQ(s.GetSetting("messagerie", "serveur", ""), "smtp.club.fr");
  // The self-closing expediteur element still counts as a stored key.
  EXPECT_TRUE(s.Contains("messagerie", "expediteur"));
  EXPECT_EQ(s.GetSettingInt("parametres", "sauve", 5), 3);
  EXPECT_EQ(s.GetSetting("general", "docCourant", ""), "/d/T - O/Samedi 12_07_2010.tsl");
  // Kept at exit, in the writer's own layout.
  ASSERT_TRUE(s.SaveSettings(path, "1"));
  const std::string written = ReadBytes(path);
  // Written in the store's own indented CR LF layout, not the one-line input.
  EXPECT_NE(written.find("\r\n    <serveur>smtp.club.fr</serveur>\r\n"), std::string::npos);
  EXPECT_NE(written.find("<sauve>3</sauve>"), std::string::npos);

  EXPECT_EQ(s.LoadSettings(dir.File("absent.xml")), SettingsLoad::Missing);
  // Nothing of it can be read: moved aside whole, so the defaults do not replace it.
  const std::string junk = "\x01\x02 not settings at all";
  WriteBytes(path, junk);
  EXPECT_EQ(s.LoadSettings(path), SettingsLoad::Unreadable);
  const std::string aside = MoveAsideUnreadableSettings(path);
  // The aside name starts with the full path plus .illisible-20. The original is gone, so the next
  // save writes a fresh file without touching the moved bytes.
  EXPECT_EQ(aside.rfind(path + ".illisible-20", 0), 0u) << aside;
  EXPECT_EQ(ReadBytes(aside), junk);
  EXPECT_FALSE(std::filesystem::exists(path));
}
