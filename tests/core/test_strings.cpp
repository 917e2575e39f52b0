/*
 * Checks that a translated text is used only when its printf conversions match the French text's
 * in number, order and type, and that LoadString otherwise returns the French text.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Strings.h"

namespace tressil {
namespace {

TEST(Strings, PackTextTakesTheFrenchArgumentsOrIsNotUsed) {
  struct Case {
    const char* french;
    const char* pack;
    bool same;
  };
  // Widths and precisions may differ, and %% is no conversion; a dropped or extra conversion, a
  // swap, another type, %n, %* or a lone % at the end is refused in each case.
  const Case cases[] = {
      {"Planning du %s", "Schedule of %s", true},
      {"%s - Solde: %3.2f", "%s - Balance: %1.2f", true},  // widths may differ
      {"100%% sur %s", "%s at 100%%", true},
      {"Le match de %s\t\t%s - %s", "%s: %s - %s", true},
      {"Planning du %s", "Schedule", false},              // an argument dropped
      {"Planning du %s", "Schedule of %s %s", false},     // one more read than given
      {"Solde: %3.2f - %s", "%s - Balance: %3.2f", false},  // order swapped
      {"Planning du %s", "Schedule of %d", false},
      {"Planning du %s", "Schedule of %n%s", false},      // writes through %n
      {"Planning du %s", "Schedule of %", false},         // cut format
      {"Planning du %s", "Schedule of %*s", false},       // width read from the arguments
      {"Sans argument", "No argument", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameConversions(c.french, c.pack), c.same) << c.french << " / " << c.pack;
  }
}

TEST(Strings, LoadStringFallsBackToFrenchForAPackTextWithOtherArguments) {
  const int id = IDS_IMPORT_UNREADABLE;
  const std::string french = FrenchString(id);
  ASSERT_NE(french.find("%s"), std::string::npos);
  // Three conversions, one of them %n, against one %s: refused.
  SetStringTranslator([](int, const char*) { return std::string("broken %s %s %n"); });
  EXPECT_EQ(LoadString(id), french);
  SetStringTranslator([](int, const char*) { return std::string("cannot read %s"); });
  EXPECT_EQ(LoadString(id), "cannot read %s");
  EXPECT_EQ(FormatText(LoadString(id).c_str(), "day.pgx"), "cannot read day.pgx");
  // Removing the translator gives French again and leaves no translator behind for later tests.
  SetStringTranslator(nullptr);
  EXPECT_EQ(LoadString(id), french);
}

}  // namespace
}  // namespace tressil
