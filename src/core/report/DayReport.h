#pragma once
// The day's report for the desk: each court's planned and actual day, the delays and their
// causes, how long matches lasted by format and category, walk-overs, retirements,
// postponed matches, late arrivals and the money taken. Computed from the day alone; the
// CLI prints it as text or JSON, the print unit draws it. Never on the board: it names
// private fields (money).
#include <cstddef>
#include <string>
#include <vector>

namespace tressil {

class CTournoi;
class CMatches;
class CJoueurs;

enum class DelayCause { kUnknown, kLatePlayer, kCourtBusy };
enum class ReportOutcome { kNotStarted, kInProgress, kPlayed, kWalkOver, kRetired, kPostponed };

// Times are minutes since midnight; -1 when unknown.
struct ReportMatch {
  std::size_t index = 0;  // in the day's list
  std::string key;        // FormatMatchKey
  std::string label;      // "SM Dupont / Martin"
  std::string category;   // the event's short label
  char format = 'A';
  std::string plannedCourt;  // "" when the day does not say
  std::string court;         // where it was launched; "" when not launched
  int plannedStart = -1;
  int plannedEnd = -1;  // planned start + the match's planned duration
  int start = -1;
  int end = -1;  // -1 while in progress
  int delay = 0;  // minutes launched after the planned time, 0 when on time or early
  DelayCause cause = DelayCause::kUnknown;
  ReportOutcome outcome = ReportOutcome::kNotStarted;
};

struct ReportBar {
  std::size_t match = 0;  // in DayReport::matches
  int start = 0;
  int end = 0;
  bool open = false;  // still in progress: drawn to its planned length
};

struct ReportCourt {
  std::string name;
  std::vector<ReportBar> planned;
  std::vector<ReportBar> actual;
};

struct DurationRow {
  char format = 'A';
  std::string category;
  int count = 0;
  int average = 0;  // minutes, rounded
  int shortest = 0;
  int longest = 0;
};

struct LateArrival {
  std::size_t match = 0;  // in DayReport::matches
  std::string player;
  int planned = 0;
  int arrived = 0;
  int late = 0;  // minutes
};

// Amounts in cents, so that sums are exact.
struct ReportMoney {
  long long cash = 0;
  long long cheque = 0;
  long long due = 0;
  int playersDue = 0;
};

struct DayReport {
  std::string tournament;
  std::string date;
  std::vector<ReportMatch> matches;  // every match of the day, in list order
  std::vector<ReportCourt> courts;   // the day's courts in order, then any other used
  int firstMinute = 0;  // the chart's hours: whole hours around every bar
  int lastMinute = 0;
  // Delays over the matches launched that had a planned time.
  int launchedCount = 0;
  double averageDelay = 0;
  double medianDelay = 0;
  std::vector<std::size_t> worst;  // up to five, the longest delay first
  std::vector<DurationRow> durations;  // by format letter, then category
  std::vector<std::size_t> walkOvers, retirements, postponed;
  std::vector<LateArrival> lateArrivals;  // the latest first
  ReportMoney money;
};

// A played match's length counts toward its format and category; walk-overs and
// retirements do not (they say nothing of how long such a match lasts). A delayed match's
// cause is whichever held it later: the later player's arrival, or the end of the match
// still on its planned court at the planned time.
DayReport BuildDayReport(const CTournoi& tournoi, const CMatches& matches,
                         const CJoueurs& joueurs);

// "HH:MM" of minutes since midnight; "" for -1.
std::string ReportTime(int minutes);
// Cents as "12,50".
std::string ReportAmount(long long cents);
// The cause in the program's words ("" when unknown).
std::string DelayCauseText(DelayCause cause);

// A text of the string table with each "%s" replaced by the next value, in order; never
// used as a printf format, so a language pack cannot break it.
std::string FillReportText(const std::string& text, const std::vector<std::string>& values);

// What the report says below its chart: a heading and its lines, in the desk's language.
// The printed page and the terminal show the same sections.
struct ReportSection {
  std::string heading;
  std::vector<std::string> lines;
};
std::vector<ReportSection> DayReportSections(const DayReport& report);
// One line per court: its planned and its actual span and match count.
std::vector<std::string> DayReportCourtLines(const DayReport& report);

// The report as JSON (UTF-8; its fields in README.md) and as plain text for a terminal.
std::string DayReportJson(const DayReport& report);
std::string DayReportText(const DayReport& report);

}  // namespace tressil
