// The core's one reading of UTF-8, and the three places that meet texts from outside (the
// files for Plandor, the board's JSON, the fields' case rules) taking a bad byte alike.
#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "model/Cp1252.h"
#include "rules/Fields.h"
#include "text/Utf8.h"

using namespace tressil;

TEST(Utf8, EachSequenceIsReadOrRefusedAsTheStandardSays) {
  struct Case {
    const char* name;
    std::string bytes;
    char32_t cp;
    std::size_t length;  // 0: refused
  };
  const Case cases[] = {
      {"ascii", "A", U'A', 1},
      {"nul", std::string(1, '\0'), 0, 1},
      {"e acute", "\xC3\xA9", U'\u00E9', 2},
      {"last of two bytes", "\xDF\xBF", 0x7FF, 2},
      {"euro", "\xE2\x82\xAC", 0x20AC, 3},
      {"last before surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"tennis ball", "\xF0\x9F\x8E\xBE", 0x1F3BE, 4},
      {"last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"overlong nul", "\xC0\x80", 0, 0},
      {"overlong slash", "\xC1\xAF", 0, 0},
      {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
      {"overlong four bytes", "\xF0\x80\x80\xAF", 0, 0},
      {"surrogate", "\xED\xA0\x80", 0, 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"lead byte F5", "\xF5\x80\x80\x80", 0, 0},
      {"stray continuation", "\x80", 0, 0},
      {"cut short", "\xE2\x82", 0, 0},
      {"continuation missing", "\xC3(", 0, 0},
      {"third byte not a continuation", "\xE2\x82(", 0, 0},
      {"windows-1252 e acute", "\xE9t\xE9", 0, 0},
  };
  for (const Case& c : cases) {
    const Utf8Char ch = Utf8At(c.bytes, 0);
    EXPECT_EQ(ch.length, c.length) << c.name;
    if (c.length) {
      EXPECT_EQ(ch.cp, c.cp) << c.name;
    }
    EXPECT_EQ(IsValidUtf8(c.bytes), c.length == c.bytes.size()) << c.name;
    // Written back, a character read gives the same bytes.
    if (c.length) {
      std::string again;
      AppendUtf8(again, ch.cp);
      EXPECT_EQ(again, c.bytes.substr(0, c.length)) << c.name;
    }
  }
  EXPECT_EQ(Utf8At("ab", 2).length, 0u);  // past the end
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("Court n\xC2\xB0" "1 \xE2\x80\x93 \xC3\x89lodie"));
  EXPECT_FALSE(IsValidUtf8("Court n\xB0" "1"));
}

TEST(Utf8, TextsFromOutsideTakeABadByteTheSameWayEverywhere) {
  // An overlong NUL never becomes a NUL on disk: its bytes go as Windows-1252 bytes.
  EXPECT_EQ(Utf8ToCp1252("a\xC0\x80z"), "a\xC0\x80z");
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "\xED\xA0\x80");
  EXPECT_EQ(Utf8ToCp1252("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xBE"), "\xE9t\xE9 \x80 ?");

  // The board's JSON replaces a bad byte and keeps every good character, however long.
  std::string json;
  AppendJsonString(json, "\xC0\x80|\xF0\x9F\x8E\xBE|\xE2\x82");
  EXPECT_EQ(json, "\"\xEF\xBF\xBD\xEF\xBF\xBD|\xF0\x9F\x8E\xBE|\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_EQ(EscapeHtml("\xED\xA0\x80<"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD&lt;");

  // The fields take a cut-short character byte by byte: the letters after it stay letters.
  EXPECT_EQ(TitleCase("\xE2 jean \xC3\x89LODIE"), "\xE2 Jean \xC3\x89lodie");
  EXPECT_EQ(FormatScore("6\xE2\x82" "3"), "6/\xE2 \x82/3");
}
