// The day's report in words (the terminal and the printed page) and as JSON.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "board/Board.h"
#include "report/DayReport.h"
#include "text/Strings.h"

namespace tressil {
namespace {

// Rounds to whole tenths, then writes the integer part and, only when the tenth is not zero, a
// comma and that digit: 2.34 gives 23 tenths and "2,3", 3.0 gives "3", and 12.96 rounds to 130
// tenths and gives "13".
std::string Number(double value) {
  const long long tenths = std::llround(value * 10);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10) text += "," + std::to_string(std::llabs(tenths % 10));
  return text;
}

// Takes the string table's text for the id and puts the values into its "%s" places in order,
// through FillReportText, so a translated text never reaches printf.
std::string Fill(int id, const std::vector<std::string>& values) {
  return FillReportText(LoadString(id), values);
}

std::string N(long long value) { return std::to_string(value); }

// The JSON form of a tenths value: it always has a point and one digit, whatever the locale, so
// 2.34 gives "2.3" and 3 gives "3.0".
std::string Tenths(double value) {
  const long long tenths = std::llround(value * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(std::llabs(tenths % 10));
}

// Gives one line per listed match, led by its launch time, or by its planned time when it was
// never launched, or by nothing when neither is known. An empty list gives the single "none" line,
// so the section is never blank.
std::vector<std::string> Labels(const DayReport& report, const std::vector<std::size_t>& which) {
  std::vector<std::string> lines;
  for (std::size_t k : which) {
    const ReportMatch& m = report.matches[k];
    const std::string when = ReportTime(m.start >= 0 ? m.start : m.plannedStart);
    lines.push_back(when.empty() ? m.label : when + "  " + m.label);
  }
  if (lines.empty()) lines.push_back(LoadString(IDS_REPORT_NONE));
  return lines;
}

// The JSON names of the causes; kUnknown writes an empty string as the "cause" field.
const char* CauseKey(DelayCause cause) {
  switch (cause) {
    case DelayCause::kLatePlayer: return "joueur_en_retard";
    case DelayCause::kCourtBusy: return "court_occupe";
    case DelayCause::kUnknown: break;
  }
  return "";
}

// The "etat" values of the JSON; a value outside the enum falls through to "".
const char* OutcomeKey(ReportOutcome outcome) {
  switch (outcome) {
    case ReportOutcome::kNotStarted: return "a_venir";
    case ReportOutcome::kInProgress: return "en_cours";
    case ReportOutcome::kPlayed: return "joue";
    case ReportOutcome::kWalkOver: return "wo";
    case ReportOutcome::kRetired: return "abandon";
    case ReportOutcome::kPostponed: return "reporte";
  }
  return "";
}

// Writes "name": and the value escaped by AppendJsonString. The name is written raw, so it must be
// a literal that needs no escaping. Callers write the commas between fields.
void Field(std::string& out, const char* name, const std::string& value) {
  out += '"';
  out += name;
  out += "\":";
  AppendJsonString(out, value);
}

void Field(std::string& out, const char* name, long long value) {
  out += '"';
  out += name;
  out += "\":" + std::to_string(value);
}

// Writes cents as a JSON number with a point, built from integer division and remainder so that no
// float or locale is involved: -1250 gives -12.50 and 5 gives 0.05.
void Amount(std::string& out, const char* name, long long cents) {
  char text[40];
  std::snprintf(text, sizeof text, "\"%s\":%s%lld.%02lld", name, cents < 0 ? "-" : "",
                std::llabs(cents) / 100, std::llabs(cents) % 100);
  out += text;
}

// The match's key, label and times, as every list of the JSON names a match.
void MatchFields(std::string& out, const ReportMatch& m) {
  // Unknown times (-1) come out as "" through ReportTime, never as a number.
  Field(out, "match", m.key);
  out += ',';
  Field(out, "libelle", m.label);
  out += ',';
  Field(out, "prevu", ReportTime(m.plannedStart));
  out += ',';
  Field(out, "lance", ReportTime(m.start));
}

// Each index in which must be valid in report.matches; every entry is an object carrying only
// MatchFields.
void MatchList(std::string& out, const char* name, const DayReport& report,
               const std::vector<std::size_t>& which) {
  out += '"';
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < which.size(); ++i) {
    if (i) out += ',';
    out += '{';
    MatchFields(out, report.matches[which[i]]);
    out += '}';
  }
  out += ']';
}

void Bars(std::string& out, const char* name, const DayReport& report,
          const std::vector<ReportBar>& bars) {
  out += '"';
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < bars.size(); ++i) {
    if (i) out += ',';
    out += '{';
    Field(out, "match", report.matches[bars[i].match].key);
    out += ',';
    Field(out, "debut", ReportTime(bars[i].start));
    out += ',';
    // An open bar's end is only its planned length for the chart, so "fin" is written as ""
    // instead of that end.
    Field(out, "fin", bars[i].open ? std::string() : ReportTime(bars[i].end));
    out += '}';
  }
  out += ']';
}

// A match's delay and its cause, after its other fields.
void DelayFields(std::string& out, const ReportMatch& m) {
  // Starts with its own comma, so it can follow MatchFields directly in both the match list and
  // the worst list.
  out += ',';
  Field(out, "retard", m.delay);
  out += ',';
  Field(out, "cause", CauseKey(m.cause));
}

}  // namespace

// Each "%s" takes the next value. A "%s" left over once the values run out is dropped, any extra
// values are ignored, and any other "%" is copied as it stands. For example, "%s min (%s)" with
// {"12"} gives "12 min ()".
std::string FillReportText(const std::string& text, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
      if (next < values.size()) out += values[next++];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string DelayCauseText(DelayCause cause) {
  switch (cause) {
    case DelayCause::kLatePlayer: return LoadString(IDS_REPORT_LATE_PLAYER);
    case DelayCause::kCourtBusy: return LoadString(IDS_REPORT_COURT_BUSY);
    case DelayCause::kUnknown: break;
  }
  return {};
}

std::vector<std::string> DayReportCourtLines(const DayReport& report) {
  // The span runs from the earliest start to the latest end over the bars, followed by the bar
  // count; bars 540-600 and 610-680 give "09:00-11:20 (2)". An open bar counts with its drawn end.
  // A court with no bars shows "-".
  auto span = [](const std::vector<ReportBar>& bars) {
    if (bars.empty()) return std::string("-");
    int from = bars.front().start, to = bars.front().end;
    for (const ReportBar& b : bars) {
      from = std::min(from, b.start);
      to = std::max(to, b.end);
    }
    return ReportTime(from) + "-" + ReportTime(to) + " (" + std::to_string(bars.size()) + ")";
  };
  std::vector<std::string> lines;
  for (const ReportCourt& c : report.courts) {
    lines.push_back(c.name + " : " + LoadString(IDS_REPORT_PLANNED) + " " + span(c.planned) +
                    ", " + LoadString(IDS_REPORT_ACTUAL) + " " + span(c.actual));
  }
  return lines;
}

// The sections come in a fixed order: delays, worst delays, durations, walk-overs, retirements,
// postponed, late arrivals, money. The delay and money sections carry their figures in the heading
// and have no lines. Every list section falls back to the "none" line.
std::vector<ReportSection> DayReportSections(const DayReport& report) {
  std::vector<ReportSection> sections;
  sections.push_back({Fill(IDS_REPORT_DELAYS, {Number(report.averageDelay),
                                               Number(report.medianDelay),
                                               N(report.launchedCount)}),
                      {}});
  ReportSection worst{LoadString(IDS_REPORT_WORST), {}};
  for (std::size_t k : report.worst) {
    const ReportMatch& m = report.matches[k];
    std::string line = Fill(IDS_REPORT_WORST_ROW, {m.label, ReportTime(m.plannedStart),
                                                   ReportTime(m.start), N(m.delay)});
    // The cause is added only when it is known, so an unknown cause leaves no empty parentheses.
    if (m.cause != DelayCause::kUnknown) line += " (" + DelayCauseText(m.cause) + ")";
    worst.lines.push_back(line);
  }
  if (worst.lines.empty()) worst.lines.push_back(LoadString(IDS_REPORT_NONE));
  sections.push_back(worst);

  ReportSection durations{LoadString(IDS_REPORT_DURATIONS), {}};
  for (const DurationRow& d : report.durations) {
    durations.lines.push_back(Fill(IDS_REPORT_DURATION_ROW,
                                   {std::string(1, d.format), d.category, N(d.count),
                                    N(d.average), N(d.shortest), N(d.longest)}));
  }
  if (durations.lines.empty()) durations.lines.push_back(LoadString(IDS_REPORT_NONE));
  sections.push_back(durations);

  sections.push_back({LoadString(IDS_REPORT_WALKOVERS), Labels(report, report.walkOvers)});
  sections.push_back({LoadString(IDS_REPORT_RETIREMENTS), Labels(report, report.retirements)});
  sections.push_back({LoadString(IDS_REPORT_POSTPONED), Labels(report, report.postponed)});

  ReportSection late{LoadString(IDS_REPORT_LATE_ARRIVALS), {}};
  for (const LateArrival& a : report.lateArrivals) {
    late.lines.push_back(Fill(IDS_REPORT_LATE_ROW,
                              {a.player, report.matches[a.match].label, ReportTime(a.planned),
                               ReportTime(a.arrived), N(a.late)}));
  }
  if (late.lines.empty()) late.lines.push_back(LoadString(IDS_REPORT_NONE));
  sections.push_back(late);

  sections.push_back({Fill(IDS_REPORT_MONEY, {ReportAmount(report.money.cash),
                                              ReportAmount(report.money.cheque),
                                              ReportAmount(report.money.due),
                                              N(report.money.playersDue)}),
                      {}});
  return sections;
}

// The tournament and the date are each added after " - " only when they are not empty. The court
// lines come next, then each section after a blank line with its lines indented by two spaces.
std::string DayReportText(const DayReport& report) {
  std::string out = LoadString(IDS_REPORT_TITLE);
  for (const std::string* part : {&report.tournament, &report.date})
    if (!part->empty()) out += " - " + *part;
  out += "\n\n";
  for (const std::string& line : DayReportCourtLines(report)) out += line + "\n";
  for (const ReportSection& s : DayReportSections(report)) {
    out += "\n" + s.heading + "\n";
    for (const std::string& line : s.lines) out += "  " + line + "\n";
  }
  return out;
}

std::string DayReportJson(const DayReport& report) {
  // The object is built by hand in a fixed key order, with "v" first. All times are "HH:MM"
  // strings, "" when unknown.
  std::string out = "{\"v\":1,";
  Field(out, "tournoi", report.tournament);
  out += ',';
  Field(out, "date", report.date);
  out += ",\"courts\":[";
  for (std::size_t c = 0; c < report.courts.size(); ++c) {
    if (c) out += ',';
    out += '{';
    Field(out, "nom", report.courts[c].name);
    out += ',';
    Bars(out, "prevu", report, report.courts[c].planned);
    out += ',';
    Bars(out, "reel", report, report.courts[c].actual);
    out += '}';
  }
  out += "],\"matchs\":[";
  // Every match of the day, in list order, so the indices used in the other arrays are positions
  // in this array.
  for (std::size_t k = 0; k < report.matches.size(); ++k) {
    const ReportMatch& m = report.matches[k];
    if (k) out += ',';
    out += '{';
    MatchFields(out, m);
    out += ',';
    Field(out, "court_prevu", m.plannedCourt);
    out += ',';
    Field(out, "court", m.court);
    out += ',';
    Field(out, "fin", ReportTime(m.end));
    out += ',';
    Field(out, "format", std::string(1, m.format));
    out += ',';
    Field(out, "categorie", m.category);
    out += ',';
    Field(out, "etat", OutcomeKey(m.outcome));
    DelayFields(out, m);
    out += '}';
  }
  out += "],\"retards\":{";
  Field(out, "matchs_lances", report.launchedCount);
  // Whole tenths, never through printf's %f: a locale set by Qt would write a comma.
  out += ",\"moyenne\":" + Tenths(report.averageDelay) + ",\"mediane\":" +
         Tenths(report.medianDelay) + ",\"pires\":[";
  for (std::size_t i = 0; i < report.worst.size(); ++i) {
    const ReportMatch& m = report.matches[report.worst[i]];
    if (i) out += ',';
    out += '{';
    MatchFields(out, m);
    DelayFields(out, m);
    out += '}';
  }
  // Counts and minutes are written as integers.
  out += "]},\"durees\":[";
  for (std::size_t i = 0; i < report.durations.size(); ++i) {
    const DurationRow& d = report.durations[i];
    if (i) out += ',';
    out += '{';
    Field(out, "format", std::string(1, d.format));
    out += ',';
    Field(out, "categorie", d.category);
    out += ',';
    Field(out, "matchs", d.count);
    out += ',';
    Field(out, "moyenne", d.average);
    out += ',';
    Field(out, "min", d.shortest);
    out += ',';
    Field(out, "max", d.longest);
    out += '}';
  }
  out += "],";
  MatchList(out, "wo", report, report.walkOvers);
  out += ',';
  MatchList(out, "abandons", report, report.retirements);
  out += ',';
  MatchList(out, "reportes", report, report.postponed);
  // The entries keep the report's order, the latest first; "match" is the key of the match the
  // player was late for.
  out += ",\"arrivees_tardives\":[";
  for (std::size_t i = 0; i < report.lateArrivals.size(); ++i) {
    const LateArrival& a = report.lateArrivals[i];
    if (i) out += ',';
    out += '{';
    Field(out, "joueur", a.player);
    out += ',';
    Field(out, "match", report.matches[a.match].key);
    out += ',';
    Field(out, "prevu", ReportTime(a.planned));
    out += ',';
    Field(out, "arrivee", ReportTime(a.arrived));
    out += ',';
    Field(out, "retard", a.late);
    out += '}';
  }
  out += "],\"argent\":{";
  // Amounts use a point and two decimals through Amount, not ReportAmount's comma form.
  Amount(out, "especes", report.money.cash);
  out += ',';
  Amount(out, "cheques", report.money.cheque);
  out += ',';
  Amount(out, "du", report.money.due);
  out += ',';
  Field(out, "joueurs_dus", report.money.playersDue);
  out += "}}";
  return out;
}

}  // namespace tressil
