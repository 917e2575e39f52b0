#pragma once
// What the validating fields of the dialogs accept, how they rewrite their text and what
// counts as valid: licences, rankings, phones, dates, amounts, scores and bounded numbers.
// The widgets only filter keys, show the message and put the focus back; every rule is
// here so the command line and the tests use the same ones. Texts are UTF-8.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tressil {

// --- Federations --------------------------------------------------------------------------

// The three families of fields, chosen by the tournament's `type`.
enum class Federation { FFT, FIT, Other };
Federation FederationOf(std::string_view type);

// --- Key filters ----------------------------------------------------------------------------

// The characters a field lets through as they are typed (pasted text is not filtered).
enum class FieldKeys {
  Any,            // plain licence, bounded numbers
  LettersDigits,  // FFT licence (ASCII letters and digits)
  Digits,         // FIT licence
  Phone,          // digits, space, point
  Date,           // digits, "/", "." (16.12.2026 is read as 16/12/2026)
  Amount,         // digits, ",", "-", "."
  Score,          // digits, space, "/"
};
// Ctrl+C, backspace, Ctrl+V, Ctrl+X and Ctrl+Z always pass.
bool IsEditingControlChar(char32_t c);
bool AcceptsKey(FieldKeys keys, char32_t c);

// --- Licences -------------------------------------------------------------------------------

// The check letter of an FFT licence number: one of the 23 capitals without I, O and Q;
// '\0' for a number below 1 (which no licence can carry).
char LicenceFFTLetter(long long number);
// Rule of the FFT: empty, or seven characters read as a number and its check letter.
bool IsValidLicenceFFT(std::string_view text);
// Rule of the FIT: empty, or ten characters whose last two give the sum of the first eight.
bool IsValidLicenceFIT(std::string_view text);
// The licence rule of the federation (any text passes for the others).
bool IsValidLicence(Federation federation, std::string_view text);
// The message of a failed licence check: string 129 and the expected shape.
std::string LicenceErrorText(Federation federation);

// --- Phones ---------------------------------------------------------------------------------

// FFT phone: ten digits (everything else dropped) as five pairs "01 23 45 67 89"; any other
// text stays as typed.
std::string GroupPhoneFFT(std::string_view text);

// --- Dates ----------------------------------------------------------------------------------

struct DateCheck {
  bool valid = false;
  std::string text;  // the field's text after the check
  int year = -1;     // the year the field keeps; -1 for none
};
// A birth date "DD/MM/YYYY" or a year alone, two-digit years expanded (0-19 to 2000-2019,
// 20-99 to 1920-1999). An empty text is valid and keeps no year (a team has no birth date).
// A full date with a day or month out of 1..31 / 1..12, a negative or too large year is
// invalid and its text and `keptYear` are left as they were.
DateCheck CheckDate(std::string_view text, int keptYear = -1);
// The message of a failed date check (string 190).
std::string DateErrorText();

// --- Amounts --------------------------------------------------------------------------------

// The leading decimal number of the text, "," read as "."; 0 when there is none. The
// process locale plays no part.
float ReadAmount(std::string_view text);
// Two decimals and a point, whatever the locale: 12.5 gives "12.50"; no "-0.00".
std::string FormatAmount(float amount);
// A sum paid, typed whole: digits with at most one "." or "," before the decimals, at most
// 12 characters, never negative. nullopt for anything else.
std::optional<float> ParsePaidAmount(std::string_view text);

// --- Scores ---------------------------------------------------------------------------------

// Every "/" and space removed, a "0" added to an odd count, then the games paired: "6463"
// and "6/4 6/3" give "6/4 6/3", "646" gives "6/4 6/0", "" stays "".
std::string FormatScore(std::string_view text);
// The longest score, once rewritten by FormatScore, that a day stores: five sets and their
// blanks, with room to spare.
constexpr std::size_t kScoreMaxChars = 30;
// Whether the typed score, once rewritten, fits in kScoreMaxChars.
bool ScoreFits(std::string_view text);

// --- Bounded numbers ------------------------------------------------------------------------

// atoi-style: leading blanks, a sign and digits; 0 when there is none; saturates.
int ReadLeadingInt(std::string_view text);

// A balance the sheets show in red: a whole unit or more is due, either way.
inline bool IsBalanceShownInRed(std::string_view text) { return ReadLeadingInt(text) != 0; }

struct BoundsCheck {
  bool valid = false;
  int value = 0;      // the text read by ReadLeadingInt
  int corrected = 0;  // what an invalid field is set to: the minimum below it, else the maximum
};
BoundsCheck CheckBounds(std::string_view text, int minimum, int maximum);
inline bool IsWithinBounds(std::string_view text, int minimum, int maximum) {
  return CheckBounds(text, minimum, maximum).valid;
}
// The message of a value out of bounds (string 191 with the bounds).
std::string BoundsErrorText(int minimum, int maximum);

// --- Rankings -------------------------------------------------------------------------------

// The ranking lists, in the order they are shown (never sorted); both start with "".
const std::vector<std::string>& RankingsFFT();  // 82 entries, down to N1
const std::vector<std::string>& RankingsFIT();  // 38 entries
// The list of the federation; empty for the others (their list holds the player's own).
const std::vector<std::string>& RankingsOf(Federation federation);
// The item whose whole text equals `text` without regard to ASCII case, looked for from
// the second item on and wrapping back to the first; -1 for none.
int FindRanking(const std::vector<std::string>& items, std::string_view text);
// The item to select for a player's ranking: FindRanking, and when nothing matches the
// text is appended as an extra item and that one is chosen, so that a ranking the list
// does not know is kept rather than emptied.
int SelectRanking(std::vector<std::string>& items, std::string_view text);

// --- Names ----------------------------------------------------------------------------------

// "DE LA ROCHE" gives "De La Roche": everything lower-cased, then the first character and
// every character after a space upper-cased (ASCII and the letters of Windows-1252).
std::string TitleCase(std::string_view text);

}  // namespace tressil
