/*
 * Turns a planning folder into what the reopen dialog lists. Names are read through
 * std::filesystem's error-code form, so an unreadable folder gives an empty or shortened list
 * rather than an exception. Names are then sorted and matched ignoring ASCII case, and file names
 * become dates through ParseDayFileName. Opening a day first asks the document to leave the
 * current one.
 */
#include "ArchiveDays.h"

#include <algorithm>
#include <filesystem>

#include "document/TressilDoc.h"

namespace tressil {
namespace {

// Only A to Z are lowered; other bytes, those of UTF-8 letters included, stay as they are.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string LowerAscii(std::string s) {
  for (char& c : s) c = LowerAscii(c);
  return s;
}

// One to four digits at text[pos], moving pos past them; -1 when there are none or more.
int ReadNumber(const std::string& text, size_t& pos) {
  int value = 0;
  size_t digits = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // A fifth digit fails, which also keeps value far from overflow.
    if (++digits > 4) return -1;
    value = value * 10 + (text[pos++] - '0');
  }
  return digits == 0 ? -1 : value;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::optional<DayDate> ParseDayFileName(const std::string& name) {
  const std::string suffix = ".tsl";
  if (name.size() <= suffix.size() ||
      LowerAscii(name.substr(name.size() - suffix.size())) != suffix)
    return std::nullopt;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  const auto blank = stem.find(' ');
  // The weekday is whatever precedes the first blank; it must not be empty.
  if (blank == 0 || blank == std::string::npos) return std::nullopt;
  size_t pos = blank + 1;
  const int day = ReadNumber(stem, pos);
  if (day < 0 || pos >= stem.size()) return std::nullopt;
  const char separator = stem[pos];
  if (separator != '_' && separator != '-') return std::nullopt;
  ++pos;
  const int month = ReadNumber(stem, pos);
  // The second separator must equal the first, so "7_6-" fails.
  if (month < 0 || pos >= stem.size() || stem[pos] != separator) return std::nullopt;
  ++pos;
  const int year = ReadNumber(stem, pos);
  if (year < 1 || pos != stem.size()) return std::nullopt;
  // The month is range-checked before DaysInMonth indexes its table with it. Day 29 of month 2
  // passes only in a leap year.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return DayDate{year, month, day};
}

std::map<DayDate, std::string> ListArchivedDays(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    // An entry whose type cannot be read counts as a file; its name must still give a date.
    if (!it->is_directory(typeError)) names.push_back(it->path().filename().string());
  }
  // emplace keeps an existing key, so sorting first keeps the first name in byte order.
  std::sort(names.begin(), names.end());
  std::map<DayDate, std::string> days;
  for (const std::string& name : names) {
    if (const auto date = ParseDayFileName(name)) days.emplace(*date, name);
  }
  return days;
}

std::vector<std::string> ListTournamentFolders(const std::string& planningFolder) {
  std::vector<std::string> folders;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(planningFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) folders.push_back(it->path().filename().string());
  }
  std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LowerAscii(a);
    const std::string lb = LowerAscii(b);
    // Names equal but for case are ordered by their bytes, so "ABC" comes before "abc" and the
    // order is total.
    return la != lb ? la < lb : a < b;
  });
  return folders;
}

int FindTournamentFolder(const std::vector<std::string>& folders, const std::string& prefix) {
  const std::string wanted = LowerAscii(prefix);
  for (size_t i = 0; i < folders.size(); ++i) {
    // An empty prefix matches the first folder.
    if (LowerAscii(folders[i]).compare(0, wanted.size(), wanted) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

bool OpenArchivedDay(CTressilDoc& doc, const std::string& path) {
  // When leaving is refused, the current day stays and nothing is opened.
  if (!doc.LeaveDay()) return false;
  return doc.OpenPlanning(path);
}

}  // namespace tressil
