/*
 * Checks the desk's field rules against tables of typed or pasted text: licences by federation,
 * phone and score formatting, dates, bounds, ranking lists, key filters, amounts, name casing and
 * the date a day shows. Each test runs its rule on every row and streams the input, so a failing
 * row names itself. The amount and shown-date tests change process-wide state (the numeric locale,
 * the string translator) and put it back before they end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "rules/Fields.h"
#include "text/ShownDate.h"
#include "text/Strings.h"

using namespace tressil;

namespace {

TEST(FieldLicenceFFT, CheckLetterTable) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"1234567V", true},   // (1234567 - 1) % 23 = 18: S, moved past I, O and Q
      {"1234567A", false},
      {"0000001A", true},   // N = 1
      {"0000024A", true},   // N = 24 wraps to A
      {"0000009J", true},   // I is skipped
      {"0000014P", true},   // O is skipped
      {"0000015R", true},   // Q is skipped
      {"0000023Z", true},
      {"0000000A", false},  // N = 0 never passes
      {"0000000@", false},  // not even with the letter before A
      {"1234567", false},   // length
      {"1234567VV", false},
      {"1234567v", false},  // the field is upper case; the rule compares as it stands
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidLicenceFFT(c.text), c.valid) << c.text;
  // IsValidLicence dispatches on the federation: FFT applies the same letter rule, so a wrong
  // letter fails there too, while Other accepts any text.
  EXPECT_EQ(IsValidLicence(Federation::FFT, "1234567A"), false);
  EXPECT_EQ(IsValidLicence(Federation::Other, "anything at all"), true);
}

// The 23 letters skip I, O and Q; the table's rows agree with index (N - 1) % 23, so N = 24 lands
// back on A.
TEST(FieldLicenceFFT, LettersSkipIOQ) {
  std::string letters;
  for (int n = 1; n <= 23; ++n) letters += LicenceFFTLetter(n);
  EXPECT_EQ(letters, "ABCDEFGHJKLMNPRSTUVWXYZ");
  EXPECT_EQ(LicenceFFTLetter(0), '\0');
}

// Valid means ten digits whose last two, read as a number, equal the sum of the first eight: eight
// nines sum to 72, hence 9999999972.
TEST(FieldLicenceFIT, SumTable) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"1234567836", true},  // 1 + 2 + ... + 8 = 36
      {"1234567837", false},
      {"0000000000", true},
      {"9999999972", true},
      {"123456783", false},
      {"12345678360", false},
      {"A234567836", false},  // pasted letter
      {"A000000017", false},  // its code would count 17: still no FIT licence
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidLicenceFIT(c.text), c.valid) << c.text;
}

TEST(FieldLicenceMessages, ShapeByFederation) {
  EXPECT_EQ(LicenceErrorText(Federation::FFT), "Licence erronée (1234567X)");
  EXPECT_EQ(LicenceErrorText(Federation::FIT), "Licence erronée (9999999999)");
}

TEST(FieldPhoneFFT, TenDigitsGroupedInPairs) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"0123456789", "01 23 45 67 89"},
      {"01.23.45.67.89", "01 23 45 67 89"},
      {"01 2345 6789", "01 23 45 67 89"},
      {"0123", "0123"},
      {"01234567890", "01234567890"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupPhoneFFT(c.in), c.out) << c.in;
}

// A lone year of up to two digits is widened: below 20 into the 2000s, 20 and up into the 1900s
// (19 gives 2019, 20 gives 1920); a lone four-digit year passes up to 2049.
TEST(FieldDate, Table) {
  struct Case {
    const char* in;
    // Rejected rows with a date shape, such as 32/01/1990 with 1980 kept, report that kept year;
    // text of any other shape reports -1.
    int keptBefore;
    bool valid;
    const char* out;
    int year;
  } cases[] = {
      // A year alone.
      {"85", -1, true, "1985", 1985},
      {"15", -1, true, "2015", 2015},
      {"0", -1, true, "2000", 2000},
      {"19", -1, true, "2019", 2019},
      {"20", -1, true, "1920", 1920},
      {"99", -1, true, "1999", 1999},
      {"2049", -1, true, "2049", 2049},
      {"2050", -1, false, "2050", 2050},
      {"-5", 1980, false, "-5", 1980},
      // Day, month and year.
      {"5/3/85", -1, true, "05/03/1985", 1985},
      {"01/01/2050", -1, true, "01/01/2050", 2050},
      {"31/02/1990", -1, true, "31/02/1990", 1990},
      {"1/12/7", -1, true, "01/12/2007", 2007},
      {"32/01/1990", 1980, false, "32/01/1990", 1980},
      {"0/01/1990", 1980, false, "0/01/1990", 1980},
      {"-3/01/1990", 1980, false, "-3/01/1990", 1980},  // pasted: below 1 too
      {"10/-1/1990", 1980, false, "10/-1/1990", 1980},
      {"10/13/1990", 1980, false, "10/13/1990", 1980},
      {"10/10/2051", 1980, false, "10/10/2051", 1980},
      // Typed the German way: kept the day's way.
      {"16.12.2026", -1, true, "16/12/2026", 2026},
      {"5.3.85", -1, true, "05/03/1985", 1985},
      {"32.01.1990", 1980, false, "32.01.1990", 1980},
      // Any other shape.
      {"12/1990", 1980, false, "12/1990", -1},
      {"abc", 1980, false, "abc", -1},
      {"", 1980, true, "", -1},  // no date: valid, no year
  };
  // The day is checked against 1..31 only, so 31/02/1990 passes; a full date accepts 2050 though a
  // lone year stops at 2049.
  for (const Case& c : cases) {
    const DateCheck d = CheckDate(c.in, c.keptBefore);
    EXPECT_EQ(d.valid, c.valid) << c.in;
    EXPECT_EQ(d.text, c.out) << c.in;
    EXPECT_EQ(d.year, c.year) << c.in;
  }
}

// Digits pair into games joined by a slash, with sets separated by one space; an odd last digit
// gets /0 (646 gives 6/4 6/0), and text of only spaces and slashes becomes empty.
TEST(FieldScore, Table) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"6463", "6/4 6/3"},   {"6/4 6/3", "6/4 6/3"}, {"646", "6/4 6/0"},
      {"76 64", "7/6 6/4"},  {"", ""},               {"  / ", ""},
      {"6", "6/0"},          {"6/4 3/6 7/5", "6/4 3/6 7/5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatScore(c.in), c.out) << c.in;
  // A pasted accented character stays one whole character.
  EXPECT_EQ(FormatScore("6\xC3\xA9"), "6/\xC3\xA9");
}

// The stored limit lies between the 27 characters of seven sets and the 31 of eight.
TEST(FieldScore, FitsTheStoredLength) {
  // 14 games make "6/4 ... 6/4" of 27 characters; 15 get a "0" and make 31.
  EXPECT_TRUE(ScoreFits("64646464646464"));
  EXPECT_TRUE(ScoreFits("6/4 6/4 6/4 6/4 6/4 6/4 6/4"));
  EXPECT_FALSE(ScoreFits("646464646464646"));
  EXPECT_FALSE(ScoreFits(std::string(10000, '6')));
}

// Leading digits are read and the rest ignored (12abc gives 12); empty text reads 0 and is
// invalid; a number past the int range reads 2147483647, then corrected clamps it to max.
TEST(FieldBounds, ClampTable) {
  struct Case {
    const char* in;
    int min, max;
    bool valid;
    int value, corrected;
  } cases[] = {
      {"30", 0, 60, true, 30, 30},     {"0", 0, 60, true, 0, 0},
      {"60", 0, 60, true, 60, 60},     {"75", 0, 60, false, 75, 60},
      {"-4", 0, 60, false, -4, 0},     {"", 100, 255, false, 0, 100},
      {"300", 100, 255, false, 300, 255}, {"12abc", 0, 60, true, 12, 12},
      {"99999999999999", 0, 60, false, 2147483647, 60},
  };
  for (const Case& c : cases) {
    const BoundsCheck b = CheckBounds(c.in, c.min, c.max);
    EXPECT_EQ(b.valid, c.valid) << c.in;
    EXPECT_EQ(b.value, c.value) << c.in;
    EXPECT_EQ(b.corrected, c.corrected) << c.in;
  }
  EXPECT_EQ(BoundsErrorText(0, 60), "La valeur doit être comprise entre 0 et 60");
}

// Index 0 of the FFT list is the empty entry; 3,2 and 1,07 are absent from the FIT list, so
// FindRanking gives -1 for them.
TEST(FieldRankings, Lists) {
  const auto& fft = RankingsFFT();
  ASSERT_EQ(fft.size(), 82u);
  EXPECT_EQ(fft[0], "");
  EXPECT_EQ(fft[1], "NC");
  EXPECT_EQ(fft[26], "1S");
  EXPECT_EQ(fft[27], "N55");
  EXPECT_EQ(fft.back(), "N1");
  const auto& fit = RankingsFIT();
  ASSERT_EQ(fit.size(), 38u);
  EXPECT_EQ(fit[2], "4,5");
  EXPECT_EQ(fit.back(), "1,01");
  EXPECT_EQ(FindRanking(fit, "3,2"), -1);
  EXPECT_EQ(FindRanking(fit, "1,07"), -1);
  EXPECT_TRUE(RankingsOf(Federation::Other).empty());
}

TEST(FieldRankings, WrappingSearchTable) {
  const std::vector<std::string> fft = RankingsFFT();
  struct Case {
    const char* text;
    int index;
  } cases[] = {
      {"nc", 1}, {"NC", 1}, {"15/1", 13}, {"n1", 81}, {"", 0}, {"N60", -1}, {"15/7", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindRanking(fft, c.text), c.index) << c.text;
  // The search starts at the second item and comes back to the first last.
  const std::vector<std::string> twice = {"a", "B", "A"};
  EXPECT_EQ(FindRanking(twice, "a"), 2);
  EXPECT_EQ(FindRanking(twice, "b"), 1);
  const std::vector<std::string> once = {"a", "B"};
  EXPECT_EQ(FindRanking(once, "A"), 0);
  EXPECT_EQ(FindRanking({}, "A"), -1);
}

// A known ranking gives its index and leaves the list alone; an unknown one is appended, so N60
// grows the list to 83 and comes back as 82.
TEST(FieldRankings, UnknownRankingKeptAsExtraItem) {
  std::vector<std::string> items = RankingsFFT();
  EXPECT_EQ(SelectRanking(items, "15/2"), 12);
  EXPECT_EQ(items.size(), 82u);
  const int i = SelectRanking(items, "N60");
  ASSERT_EQ(items.size(), 83u);
  EXPECT_EQ(i, 82);
  EXPECT_EQ(items[82], "N60");
  std::vector<std::string> own;  // another federation: the list is the player's own value
  EXPECT_EQ(SelectRanking(own, "B-1/6"), 0);
  EXPECT_EQ(own, std::vector<std::string>{"B-1/6"});
}

TEST(FieldKeys, FiltersTable) {
  struct Case {
    FieldKeys keys;
    const char* accepted;
    const char* refused;
  } cases[] = {
      {FieldKeys::Any, "aZ9 /,.-%", ""},
      {FieldKeys::LettersDigits, "azAZ09", " /.-,%"},
      {FieldKeys::Digits, "0189", "aA /.,-"},
      {FieldKeys::Phone, "09 .", "a/,-+"},
      {FieldKeys::Date, "09/.", "a ,-"},
      {FieldKeys::Amount, "09,-.", "a /+"},
      {FieldKeys::Score, "09 /", "a.,-"},
  };
  for (const Case& c : cases) {
    for (const char* p = c.accepted; *p; ++p) EXPECT_TRUE(AcceptsKey(c.keys, *p)) << *p;
    for (const char* p = c.refused; *p; ++p) EXPECT_FALSE(AcceptsKey(c.keys, *p)) << *p;
    // The five control codes listed pass every filter; code 1 is not counted as an editing
    // control.
    for (char32_t ctl : {3, 8, 22, 24, 26}) EXPECT_TRUE(AcceptsKey(c.keys, ctl));
    // Every filter but Any must refuse a non-ASCII letter; for Any the expression asserts nothing.
    EXPECT_FALSE(AcceptsKey(c.keys, U'\u00E9') && c.keys != FieldKeys::Any);
  }
  EXPECT_FALSE(IsEditingControlChar(1));
}

// Amounts read and write the same way whatever the process's numeric locale is.
TEST(FieldAmounts, TableUnderEveryLocale) {
  // A comma or a dot is the decimal mark; reading skips leading space, stops at the first
  // character that cannot continue the number (1,2,3 gives 1.2) and gives 0 for empty or
  // unreadable text.
  struct Read {
    const char* text;
    float value;
  } reads[] = {
      {"12,5", 12.5f}, {"12.5", 12.5f}, {"-3", -3.0f}, {"", 0.0f}, {"abc", 0.0f},
      {" 7,25x", 7.25f}, {"1,2,3", 1.2f}, {"+4", 4.0f}, {"-", 0.0f}, {",5", 0.5f},
  };
  // Writing uses a dot and two decimals; values that round to zero, negative ones included, print
  // 0.00 with no minus sign.
  struct Write {
    float value;
    const char* text;
  } writes[] = {
      {12.5f, "12.50"}, {0.0f, "0.00"}, {-0.0f, "0.00"}, {-0.001f, "0.00"},
      {-3.0f, "-3.00"}, {22.5f, "22.50"}, {1234.567f, "1234.57"},
  };
  // setlocale changes the whole process, so the current locale is saved and restored after the
  // loop; names the system lacks are skipped.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"C", "fr_FR.UTF-8", "fr_FR", "de_DE.UTF-8"}) {
    if (!std::setlocale(LC_NUMERIC, name)) continue;
    for (const Read& r : reads) EXPECT_FLOAT_EQ(ReadAmount(r.text), r.value) << name << " " << r.text;
    for (const Write& w : writes) EXPECT_EQ(FormatAmount(w.value), w.text) << name;
    EXPECT_EQ(FormatAmount(ReadAmount("12,5")), "12.50") << name;
  }
  std::setlocale(LC_NUMERIC, saved.c_str());
}

// Each space-separated word gets an upper-case first letter and a lower-case rest, accented
// letters included; a hyphen starts no new word.
TEST(FieldNames, TitleCaseTable) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"DE LA ROCHE", "De La Roche"},
      {"", ""},
      {"martin", "Martin"},
      {"\xC3\x89LODIE L\xC3\x89VY", "\xC3\x89lodie L\xC3\xA9vy"},  // ÉLODIE LÉVY
      {"  x", "  X"},
      {"JEAN-PIERRE", "Jean-pierre"},
  };
  for (const Case& c : cases) EXPECT_EQ(TitleCase(c.in), c.out) << c.in;
}

TEST(FieldFederations, ByType) {
  EXPECT_EQ(FederationOf("FFT"), Federation::FFT);
  EXPECT_EQ(FederationOf("FIT"), Federation::FIT);
  for (const char* other : {"FFTeq", "Swiss", "FFTT", "FFBA", "", "fft"})
    EXPECT_EQ(FederationOf(other), Federation::Other) << other;
}

}  // namespace

// What the desk shows of a day's date, in each language: the weekday and the date's form
// translated, anything else as it is. Files and typed fields keep DD/MM/YYYY.
TEST(ShownDate, Table) {
  // Each pack gives the strings for id 181 and IDS_SHOWN_DATE; fr installs no translator, so its
  // column is the untranslated result.
  struct Pack {
    const char* name;
    const char* weekdays;  // string 181
    const char* form;      // string 530
  } packs[] = {
      {"fr", nullptr, nullptr},
      {"de", "/Sonntag/Montag/Dienstag/Mittwoch/Donnerstag/Freitag/Samstag/", "%02d.%02d.%d"},
      {"it", "/Domenica/Lunedì/Martedì/Mercoledì/Giovedì/Venerdì/Sabato/", "%02d/%02d/%d"},
      {"bad", "/Sonntag/", "%s.%s.%s"},  // a pack's mistakes fall back to the French
  };
  // Only a leading weekday and a whole day/month/year date are rewritten, day and month padded to
  // two digits; a date lacking its year or carrying an extra part keeps its slashes while its
  // weekday is still translated.
  struct Case {
    const char* in;
    const char* fr;
    const char* de;
    const char* it;
    const char* bad;
  } cases[] = {
      {"Samedi 19/06/2010", "Samedi 19/06/2010", "Samstag 19.06.2010", "Sabato 19/06/2010",
       "Samedi 19/06/2010"},
      {"16/12/2026", "16/12/2026", "16.12.2026", "16/12/2026", "16/12/2026"},
      {"Dimanche 1/2/2027", "Dimanche 01/02/2027", "Sonntag 01.02.2027", "Domenica 01/02/2027",
       "Dimanche 01/02/2027"},
      {"Ce soir", "Ce soir", "Ce soir", "Ce soir", "Ce soir"},
      {"Samedi 19/06", "Samedi 19/06", "Samstag 19/06", "Sabato 19/06", "Samedi 19/06"},
      {"Lundi 19/06/2010/1", "Lundi 19/06/2010/1", "Montag 19/06/2010/1", "Lunedì 19/06/2010/1",
       "Lundi 19/06/2010/1"},
      {"", "", "", "", ""},
  };
  for (const Pack& pack : packs) {
    if (pack.weekdays) {
      // The pack is captured by value, so the translator keeps its strings after the loop moves
      // on; any other id returns the French text passed in.
      tressil::SetStringTranslator([pack](int id, const char* french) {
        if (id == 181) return std::string(pack.weekdays);
        if (id == tressil::IDS_SHOWN_DATE) return std::string(pack.form);
        return std::string(french);
      });
    }
    for (const Case& c : cases) {
      const std::string name = pack.name;
      const char* want = name == "fr" ? c.fr : name == "de" ? c.de : name == "it" ? c.it : c.bad;
      EXPECT_EQ(tressil::ShownDate(c.in), want) << pack.name << ": " << c.in;
    }
    tressil::SetStringTranslator(nullptr);
  }
}
