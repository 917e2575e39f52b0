#pragma once
// The archived days as the dialog that reopens them sees them: the tournament folders of
// the planning folder and, in each, the day files found by the date in their names.
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tressil {

class CTressilDoc;

struct DayDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  auto operator<=>(const DayDate&) const = default;
};

// The date in a day file's name, "<weekday> D_M_YYYY.tsl": the weekday is any word in any
// language and leading zeros may be missing ("-" also separates, as dates written with dots
// give). nullopt when the name does not give a real calendar date.
std::optional<DayDate> ParseDayFileName(const std::string& name);
// The day files of one tournament folder, date -> the file's actual name. Names that give
// no date are skipped; of two names for one date the first in byte order is kept.
std::map<DayDate, std::string> ListArchivedDays(const std::string& folder);
// The sub-folders of the planning folder, sorted ignoring case.
std::vector<std::string> ListTournamentFolders(const std::string& planningFolder);
// The first folder whose name begins with prefix, ignoring case; -1 when none does.
int FindTournamentFolder(const std::vector<std::string>& folders, const std::string& prefix);
// Opens an archived day in place of the current one, after question 136 for a modified
// day (Cancel keeps it). True when the day was opened.
bool OpenArchivedDay(CTressilDoc& doc, const std::string& path);

}  // namespace tressil
