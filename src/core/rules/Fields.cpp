/*
 * Checks and shapes what is typed into the player and match fields: which keys a field takes,
 * licence numbers for each federation, dates, bounded whole numbers, sums of money, scores,
 * rankings and the case of names. Scores and names are cut into UTF-8 characters, so that an
 * accented letter is handled whole and not byte by byte. Each ranking list is built once at its
 * first use and searched without regard to ASCII case. SelectRanking can add unknown text to a
 * list that the caller owns. ReadAmount turns a typed sum into a float, and ParsePaidAmount first
 * refuses anything other than digits and one separator.
 */
#include "Fields.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "model/TextScan.h"
#include "text/Utf8.h"
#include "text/Strings.h"

namespace tressil {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds ASCII letters only; the bytes of any other character must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The text cut into characters: a well-formed UTF-8 sequence whole, any other byte alone.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    // Utf8At gives length 0 for a byte that starts no well-formed sequence; taking at least 1
    // keeps the loop moving one byte at a time.
    const std::size_t n = std::max<std::size_t>(Utf8At(text, i).length, 1);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// Case mapping of the letters Windows-1252 can hold.
char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x152 || c == 0x160 || c == 0x17D) return c + 1;
  if (c == 0x178) return 0xFF;
  return c;
}
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0x153 || c == 0x161 || c == 0x17E) return c - 1;
  if (c == 0xFF) return 0x178;
  return c;
}

// 27 fixed entries followed by "N55" down to "N1", 82 in all, with "" at index 0. FindRanking and
// SelectRanking return positions in this order.
std::vector<std::string> MakeFFT() {
  std::vector<std::string> list = {"",     "NC",   "40",   "30/5", "30/4", "30/3", "30/2",
                                   "30/1", "30",   "15/5", "15/4", "15/3", "15/2", "15/1",
                                   "15",   "5/6",  "4/6",  "3/6",  "2/6",  "1/6",  "0",
                                   "-2/6", "-4/6", "-15",  "-30",  "P",    "1S"};
  for (int n = 55; n >= 1; --n) list.push_back("N" + std::to_string(n));
  return list;
}

}  // namespace

// Only the exact upper-case names are recognised; anything else, "" included, is Other.
Federation FederationOf(std::string_view type) {
  if (type == "FFT") return Federation::FFT;
  if (type == "FIT") return Federation::FIT;
  return Federation::Other;
}

bool IsEditingControlChar(char32_t c) { return c == 3 || c == 8 || c == 22 || c == 24 || c == 26; }

bool AcceptsKey(FieldKeys keys, char32_t c) {
  // These control codes pass every field's filter, so a field that takes only digits still lets
  // them through.
  if (IsEditingControlChar(c)) return true;
  switch (keys) {
    case FieldKeys::Any: return true;
    case FieldKeys::LettersDigits: return IsDigit(c) || IsAsciiLetter(c);
    case FieldKeys::Digits: return IsDigit(c);
    case FieldKeys::Phone: return IsDigit(c) || c == ' ' || c == '.';
    case FieldKeys::Date: return IsDigit(c) || c == '/' || c == '.';
    case FieldKeys::Amount: return IsDigit(c) || c == ',' || c == '-' || c == '.';
    case FieldKeys::Score: return IsDigit(c) || c == ' ' || c == '/';
  }
  return false;
}

// (number - 1) % 23 picks one of 23 letters from 'A'. The bumps are applied in order so that I, O
// and Q are skipped, and each bump can push the letter past the next check. 9 gives 'I' and then
// 'J'; 23 gives 'W', 'X', 'Y' and then 'Z'. A number below 1 gives no letter.
char LicenceFFTLetter(long long number) {
  if (number < 1) return '\0';
  char c = static_cast<char>('A' + (number - 1) % 23);
  if (c >= 'I') ++c;
  if (c >= 'O') ++c;
  if (c >= 'Q') ++c;
  return c;
}

bool IsValidLicenceFFT(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() != 8) return false;
  long long number = 0;
  // The number is read from the leading digits among the first seven, stopping at the first
  // character that is not a digit.
  for (std::size_t i = 0; i < 7 && IsDigit(static_cast<unsigned char>(text[i])); ++i) {
    number = number * 10 + (text[i] - '0');
  }
  const char letter = LicenceFFTLetter(number);
  // Only the upper-case letter matches, so "0000009J" is valid and "0000009j" is not.
  return letter != '\0' && text[7] == letter;
}

bool IsValidLicenceFIT(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() != 10) return false;
  // Digits only: a pasted letter would otherwise count as a big digit in the sum.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)); }))
    return false;
  // The first eight digits must add up to the two-digit number at the end: "1234567836" has
  // 1+2+…+8 = 36 and is valid.
  int sum = 0;
  for (std::size_t i = 0; i < 8; ++i) sum += text[i] - '0';
  return sum == (text[8] - '0') * 10 + (text[9] - '0');
}

bool IsValidLicence(Federation federation, std::string_view text) {
  switch (federation) {
    case Federation::FFT: return IsValidLicenceFFT(text);
    case Federation::FIT: return IsValidLicenceFIT(text);
    case Federation::Other: return true;
  }
  return true;
}

std::string LicenceErrorText(Federation federation) {
  // Adds an example of the expected shape; Other gets the FFT shape.
  return LoadString(129) + (federation == Federation::FIT ? " (9999999999)" : " (1234567X)");
}

// Exactly ten digits, whatever lies between them, come out in pairs: "06.12.34.56.78" gives "06 12
// 34 56 78". Any other count returns the text unchanged, not stripped.
std::string GroupPhoneFFT(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (IsDigit(static_cast<unsigned char>(c))) digits += c;
  }
  if (digits.size() != 10) return std::string(text);
  std::string out;
  for (std::size_t i = 0; i < 10; i += 2) {
    if (i) out += ' ';
    out.append(digits, i, 2);
  }
  return out;
}

DateCheck CheckDate(std::string_view text, int keptYear) {
  DateCheck result;
  if (text.empty()) {  // no date at all (a team has none): nothing to complain about
    result.valid = true;
    return result;
  }
  // 16.12.2026 is read as 16/12/2026, the form the day keeps.
  std::string slashed(text);
  std::replace(slashed.begin(), slashed.end(), '.', '/');
  std::int64_t v[3] = {0, 0, 0};
  // k is how many numbers were read; a count of 0 or 2 reaches the end, where the text is kept
  // with year -1.
  const int k = ScanInts(slashed, '/', v, 3);
  // Two-digit years are expanded: below 20 they fall in the 2000s, from 20 to 99 in the 1900s. So
  // "7" gives 2007 and "85" gives 1985.
  auto expand = [](std::int64_t y) {
    if (y < 20) return y + 2000;
    if (y < 100) return y + 1900;
    return y;
  };
  if (k == 1) {
    const std::int64_t y = v[0];
    if (y < 0) {  // a pasted sign: no year to keep
      result.text = std::string(text);
      result.year = keptYear;
      return result;
    }
    const std::int64_t full = expand(y);
    result.text = std::to_string(full);
    // A long run of digits can exceed int, so the year is capped while the text keeps the full
    // number.
    result.year = static_cast<int>(std::min<std::int64_t>(full, INT_MAX));
    result.valid = full < 2050;
    return result;
  }
  if (k == 3) {
    const std::int64_t d = v[0], m = v[1], y = v[2];
    // The year bound is checked before expansion, so a one- or two-digit year always passes it.
    // Out-of-range parts keep the typed text and the caller's year.
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 0 || y > 2050) {
      result.text = std::string(text);
      result.year = keptYear;
      return result;
    }
    const std::int64_t full = expand(y);
    // 5/3/24 comes out as "05/03/2024".
    result.text = FormatText("%02d/%02d/%d", static_cast<int>(d), static_cast<int>(m),
                             static_cast<int>(full));
    result.year = static_cast<int>(full);
    result.valid = true;
    return result;
  }
  result.text = std::string(text);
  result.year = -1;
  return result;
}

std::string DateErrorText() { return LoadString(190); }


float ReadAmount(std::string_view text) {
  std::string s;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') s += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(static_cast<unsigned char>(c))) {
      s += c;
      digits = true;
    } else if ((c == '.' || c == ',') && !point) {
      s += '.';
      point = true;
    } else {
      break;
    }
  }
  // Text with no digits at all, such as "," or "", reads as 0.
  if (!digits) return 0.0f;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
  (void)end;
  constexpr double kMax = std::numeric_limits<float>::max();
  // A value too large for float becomes the largest float with the sign of the text; any other
  // parse failure gives 0. For example, "  -12,5abc" reads as "-12.5", which gives -12.5f.
  if (ec == std::errc::result_out_of_range) value = s[0] == '-' ? -kMax : kMax;
  else if (ec != std::errc()) return 0.0f;
  return static_cast<float>(std::clamp(value, -kMax, kMax));
}

std::optional<float> ParsePaidAmount(std::string_view text) {
  int separators = 0;
  int digits = 0;
  for (const char c : text) {
    if (c == '.' || c == ',') {
      ++separators;
    } else if (IsDigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else {
      return std::nullopt;  // a sign among them: nobody pays a negative sum
    }
  }
  // An empty text, two separators or more than 12 characters are refused; "12,50" gives 12.5f.
  if (digits == 0 || separators > 1 || text.size() > 12) return std::nullopt;
  return ReadAmount(text);
}

std::string FormatAmount(float amount) {
  if (!std::isfinite(amount)) amount = 0.0f;
  char buf[64];
  // to_chars always writes a point whatever the locale. A tiny negative such as -0.004f rounds to
  // "-0.00", which is written as "0.00".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<double>(amount),
                                       std::chars_format::fixed, 2);
  if (ec != std::errc()) return "0.00";
  std::string out(buf, end);
  if (out == "-0.00") out = "0.00";
  return out;
}

// Drops '/' and ' ' and pairs the remaining characters as games, "a/b" with a space between sets.
// Each game is a single character, and an odd count gets a "0": "6 4 3" gives "6/4 3/0".
std::string FormatScore(std::string_view text) {
  std::vector<std::string_view> games;
  for (std::string_view ch : Characters(text)) {
    if (ch != "/" && ch != " ") games.push_back(ch);
  }
  if (games.size() % 2) games.push_back("0");
  std::string out;
  for (std::size_t i = 0; i < games.size(); ++i) {
    out += games[i];
    out += i % 2 == 0 ? '/' : ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The formatted score is measured in bytes, so an accented character counts more than once.
bool ScoreFits(std::string_view text) { return FormatScore(text).size() <= kScoreMaxChars; }

int ReadLeadingInt(std::string_view text) {
  std::int64_t v = 0;
  // Text that starts with no number reads as 0; the value is then clamped into int.
  if (ScanInts(text, '\0', &v, 1) != 1) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

BoundsCheck CheckBounds(std::string_view text, int minimum, int maximum) {
  BoundsCheck result;
  result.value = ReadLeadingInt(text);
  result.valid = minimum <= result.value && result.value <= maximum;
  // An out-of-range value is pulled to the nearer bound: "150" with 0..99 gives 99, and "abc"
  // reads as 0.
  result.corrected = result.valid ? result.value : (result.value < minimum ? minimum : maximum);
  return result;
}

std::string BoundsErrorText(int minimum, int maximum) {
  return FormatText(LoadString(191).c_str(), minimum, maximum);
}

const std::vector<std::string>& RankingsFFT() {
  static const std::vector<std::string> list = MakeFFT();
  return list;
}

const std::vector<std::string>& RankingsFIT() {
  // Built once at the first call; as in the FFT list, "" sits at index 0.
  static const std::vector<std::string> list = {
      "",     "NC",   "4,5",  "4,4",  "4,3",  "4,2",  "4,1",  "3,5",  "3,4",  "3,3",
      "3,1",  "2,8",  "2,7",  "2,6",  "2,5",  "2,4",  "2,3",  "2,2",  "2,1",  "1,20",
      "1,19", "1,18", "1,17", "1,16", "1,15", "1,14", "1,13", "1,12", "1,11", "1,10",
      "1,09", "1,08", "1,06", "1,05", "1,04", "1,03", "1,02", "1,01"};
  return list;
}

const std::vector<std::string>& RankingsOf(Federation federation) {
  static const std::vector<std::string> none;
  switch (federation) {
    case Federation::FFT: return RankingsFFT();
    case Federation::FIT: return RankingsFIT();
    // The empty list makes FindRanking return -1, because its loop never runs, and keeps step % n
    // from dividing by zero.
    case Federation::Other: return none;
  }
  return none;
}

int FindRanking(const std::vector<std::string>& items, std::string_view text) {
  const std::size_t n = items.size();
  // step % n visits 1 to n-1 and then 0 last, so the empty entry at index 0 is tried only after
  // every real ranking. "nc" finds index 1.
  for (std::size_t step = 1; step <= n; ++step) {
    const std::size_t i = step % n;
    if (EqualsNoCase(items[i], text)) return static_cast<int>(i);
  }
  return -1;
}

// The list must be the caller's own copy, since RankingsOf hands out const lists. Known text is
// never added a second time; new text goes at the end and its index is returned.
int SelectRanking(std::vector<std::string>& items, std::string_view text) {
  const int found = FindRanking(items, text);
  if (found >= 0) return found;
  items.emplace_back(text);
  return static_cast<int>(items.size()) - 1;
}

std::string TitleCase(std::string_view text) {
  std::string out;
  bool start = true;
  for (std::string_view ch : Characters(text)) {
    const Utf8Char c = Utf8At(ch, 0);
    if (c.length == 0) {
      out += ch;  // no character: kept as it is
    } else {
      // The first character and every character after a space go to upper case, all others to
      // lower case: "DUPONT marie" gives "Dupont Marie". A hyphen does not start a word, so
      // "jean-pierre" gives "Jean-pierre".
      AppendUtf8(out, start ? ToUpper(ToLower(c.cp)) : ToLower(c.cp));
    }
    // A run of spaces keeps start set, so the letter after it is still capitalised.
    start = ch == " ";
  }
  return out;
}

}  // namespace tressil
