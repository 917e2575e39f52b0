/*
 * Builds a one-day report from the tournament header, its matches and its players, with every time
 * held as minutes since midnight and -1 for none. A first pass turns each match into a ReportMatch
 * with planned and actual court and times. A second pass needs all of them, because a delay's
 * cause looks at other matches on the court. That pass fills the court timelines, delays, late
 * arrivals and duration groups. Summaries, the shown hour range and money totals come last, and
 * ReportTime and ReportAmount format the results.
 */
#include "report/DayReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>

#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"

namespace tressil {
namespace {

// Minutes since midnight of "HH:MM"; -1 for anything else.
int Minutes(const std::string& text) {
  // Only exactly five characters are accepted: "09:30" gives 570, while "9:30" and "24:00" give
  // -1.
  if (text.size() != 5 || text[2] != ':') return -1;
  for (int i : {0, 1, 3, 4})
    if (text[i] < '0' || text[i] > '9') return -1;
  const int h = (text[0] - '0') * 10 + (text[1] - '0');
  const int m = (text[3] - '0') * 10 + (text[4] - '0');
  return h < 24 && m < 60 ? h * 60 + m : -1;
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// Rounding to the nearest cent happens once per amount, so the sums below add whole cents instead
// of accumulating float error.
long long Cents(float amount) { return std::llround(static_cast<double>(amount) * 100.0); }

std::string Label(const CMatch& m) {
  std::string players = m.nomJoueur1;
  // The separator appears only between two names, so a second player alone is shown bare.
  if (!m.nomJoueur2.empty()) players += (players.empty() ? "" : " / ") + m.nomJoueur2;
  if (m.labelEpr.empty()) return players;
  return players.empty() ? m.labelEpr : m.labelEpr + " " + players;
}

ReportOutcome Outcome(const CMatch& m) {
  // The order of the checks settles overlaps: a postponed match stays postponed whatever its
  // score, and "WO" wins over "AB". The score is searched as a substring.
  if (m.bReporte) return ReportOutcome::kPostponed;
  if (Contains(m.boite.score, "WO")) return ReportOutcome::kWalkOver;
  if (Contains(m.boite.score, "AB")) return ReportOutcome::kRetired;
  if (m.IsClosed()) return ReportOutcome::kPlayed;
  if (!m.heureLancement.empty()) return ReportOutcome::kInProgress;
  return ReportOutcome::kNotStarted;
}

// The court a match was planned on: its box's, else the one of its grid column.
std::string PlannedCourt(const CMatch& m, const CTournoi& tournoi) {
  if (!m.boite.court.empty()) return m.boite.court;
  // A negative column is read as column 0, and a column past the court list gives an empty name,
  // which later keeps the match off every planned timeline.
  const auto column = static_cast<std::size_t>(std::max<int>(m.iColonne, 0));
  return column < tournoi.courts.size() ? tournoi.courts[column] : std::string();
}

// The moment that held a delayed match back, and why: the later of its last player's
// arrival and the end of the match still on its planned court at the planned time.
DelayCause Cause(const ReportMatch& r, const CMatch& m, const std::vector<ReportMatch>& all) {
  int arrival = -1;
  for (const std::string* a : {&m.heureArrivee1, &m.heureArrivee2})
    arrival = std::max(arrival, Minutes(*a));
  int courtFree = -1;
  for (const ReportMatch& other : all) {
    if (&other == &r || other.start < 0 || other.court != r.plannedCourt) continue;
    // Still on the court at the planned time; one without an end held it till this launch.
    const int end = other.end >= 0 ? other.end : r.start;
    // Example: a match planned at 600 on a court whose previous match started at 540 and ended at
    // 620 gives courtFree 620.
    if (other.start <= r.plannedStart && end > r.plannedStart) courtFree = std::max(courtFree, end);
  }
  const bool late = arrival > r.plannedStart;
  const bool busy = courtFree > r.plannedStart;
  // A tie goes to the player. With a planned start of 600 and a court free at 620, an arrival at
  // 610 blames the court, while an arrival at 620 or 625 blames the player.
  if (late && (!busy || arrival >= courtFree)) return DelayCause::kLatePlayer;
  if (busy) return DelayCause::kCourtBusy;
  return DelayCause::kUnknown;
}

double Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // With an even count the two middle values are averaged: {5, 10, 20, 30} gives 15.0.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The returned reference lives in the vector, so it holds only until the next call appends a
// court.
ReportCourt& CourtNamed(std::vector<ReportCourt>& courts, const std::string& name) {
  for (ReportCourt& c : courts)
    if (c.name == name) return c;
  courts.push_back({name, {}, {}});
  return courts.back();
}

}  // namespace

DayReport BuildDayReport(const CTournoi& tournoi, const CMatches& matches,
                         const CJoueurs& joueurs) {
  DayReport report;
  report.tournament = tournoi.nom;
  report.date = tournoi.date;
  const std::vector<MatchKey> keys = matches.Keys();
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const CMatch& m = matches[i];
    ReportMatch r;
    r.index = i;
    // keys is indexed alongside matches, so Keys() must give one key per match in the same order.
    r.key = FormatMatchKey(keys[i]);
    r.label = Label(m);
    r.category = m.labelEpr;
    r.format = m.boite.formatMatch;
    r.plannedCourt = PlannedCourt(m, tournoi);
    r.plannedStart = Minutes(m.boite.heure);
    // A duration of zero or less still gives a one-minute block.
    if (r.plannedStart >= 0) r.plannedEnd = r.plannedStart + std::max<int>(m.duree, 1);
    r.outcome = Outcome(m);
    r.start = Minutes(m.heureLancement);
    if (r.start >= 0) {
      r.court = m.courtLancement.empty() ? r.plannedCourt : m.courtLancement;
      r.end = Minutes(m.heureFin);
      // An end before the start is dropped, and the match is then drawn as still open.
      if (r.end >= 0 && r.end < r.start) r.end = -1;  // a slip of the sheet, not a length
    }
    report.matches.push_back(std::move(r));
  }

  // Every court of the day has its line, even one nothing was played on.
  for (const std::string& name : tournoi.courts) CourtNamed(report.courts, name);
  int first = 24 * 60, last = 0;
  std::vector<int> delays;
  std::map<std::pair<char, std::string>, std::vector<int>> lengths;
  for (std::size_t k = 0; k < report.matches.size(); ++k) {
    ReportMatch& r = report.matches[k];
    const CMatch& m = matches[r.index];
    // Postponed matches are left out of the timelines, delays, durations and late arrivals.
    if (r.outcome == ReportOutcome::kPostponed) {
      report.postponed.push_back(k);
      continue;
    }
    if (r.outcome == ReportOutcome::kWalkOver) report.walkOvers.push_back(k);
    if (r.outcome == ReportOutcome::kRetired) report.retirements.push_back(k);
    if (r.plannedStart >= 0 && !r.plannedCourt.empty()) {
      CourtNamed(report.courts, r.plannedCourt).planned.push_back({k, r.plannedStart, r.plannedEnd, false});
      first = std::min(first, r.plannedStart);
      last = std::max(last, r.plannedEnd);
    }
    if (r.start >= 0 && !r.court.empty()) {
      const bool open = r.end < 0;
      // An open match is drawn with its planned length from its actual start.
      const int end = open ? r.start + std::max<int>(m.duree, 1) : r.end;
      CourtNamed(report.courts, r.court).actual.push_back({k, r.start, end, open});
      first = std::min(first, r.start);
      last = std::max(last, end);
    }
    if (r.start >= 0 && r.plannedStart >= 0) {
      // An early start counts as 0 rather than a negative delay, and it still counts toward
      // launchedCount and the average. For example, planned 600 and started 585 gives 0.
      r.delay = std::max(0, r.start - r.plannedStart);
      if (r.delay > 0) r.cause = Cause(r, m, report.matches);
      delays.push_back(r.delay);
    }
    if (r.outcome == ReportOutcome::kPlayed && r.start >= 0 && r.end >= 0)
      lengths[{r.format, r.category}].push_back(r.end - r.start);
    if (r.plannedStart >= 0 && r.outcome != ReportOutcome::kWalkOver) {
      const std::pair<const std::string*, std::int16_t> players[] = {
          {&m.heureArrivee1, m.iJoueur1}, {&m.heureArrivee2, m.iJoueur2}};
      for (const auto& [arrival, id] : players) {
        const int at = Minutes(*arrival);
        // An arrival that cannot be read gives -1 and is never counted as late. Planned 600 with
        // an arrival at 615 records 15 minutes.
        if (at <= r.plannedStart) continue;
        std::string name = joueurs.GetPlayerName(id, true);
        while (!name.empty() && name.back() == ' ') name.pop_back();  // no first name
        // When both ids are equal the first player's stored name is used.
        if (name.empty()) name = id == m.iJoueur1 ? m.nomJoueur1 : m.nomJoueur2;
        report.lateArrivals.push_back({k, name, r.plannedStart, at, at - r.plannedStart});
      }
    }
  }
  if (first < last) {
    // Example: a first minute of 545 rounds down to 540, and a last of 1010 rounds up to 1020,
    // capped at 24:00.
    report.firstMinute = first / 60 * 60;
    report.lastMinute = std::min(24 * 60, (last + 59) / 60 * 60);
  } else {
    // With nothing timed, the range falls back to 8:00 when there are no courts, else to the
    // matches' own debut and fin, and it always spans at least an hour.
    report.firstMinute = tournoi.courts.empty() ? 8 * 60 : std::max(0, matches.debut / 60 * 60);
    report.lastMinute = std::max(report.firstMinute + 60, (matches.fin + 59) / 60 * 60);
  }

  report.launchedCount = static_cast<int>(delays.size());
  if (!delays.empty()) {
    long long sum = 0;
    for (int d : delays) sum += d;
    report.averageDelay = static_cast<double>(sum) / static_cast<double>(delays.size());
    report.medianDelay = Median(delays);
  }
  for (std::size_t k = 0; k < report.matches.size(); ++k)
    if (report.matches[k].delay > 0) report.worst.push_back(k);
  // Stable sorting keeps equal delays in match order before the list is cut to five.
  std::stable_sort(report.worst.begin(), report.worst.end(), [&](std::size_t a, std::size_t b) {
    return report.matches[a].delay > report.matches[b].delay;
  });
  if (report.worst.size() > 5) report.worst.resize(5);

  for (const auto& [group, values] : lengths) {
    DurationRow row;
    row.format = group.first;
    row.category = group.second;
    row.count = static_cast<int>(values.size());
    long long sum = 0;
    for (int v : values) sum += v;
    // count is at least 1, since a group exists only once a length is pushed into it. The average
    // is rounded to the nearest minute.
    row.average = static_cast<int>(std::lround(static_cast<double>(sum) / row.count));
    row.shortest = *std::min_element(values.begin(), values.end());
    row.longest = *std::max_element(values.begin(), values.end());
    report.durations.push_back(row);
  }
  std::stable_sort(report.lateArrivals.begin(), report.lateArrivals.end(),
                   [](const LateArrival& a, const LateArrival& b) { return a.late > b.late; });

  for (const auto& j : joueurs) {
    report.money.cash += Cents(j->montantEspece);
    report.money.cheque += Cents(j->montantCheque);
    const long long due = Cents(j->solde);
    // Only positive balances count as due, so a credit never lowers the total owed.
    if (due > 0) {
      report.money.due += due;
      ++report.money.playersDue;
    }
  }
  return report;
}

std::string ReportTime(int minutes) {
  if (minutes < 0) return {};
  char text[8];
  // Hours are taken modulo 100 so the text fits the buffer: 570 gives "09:30" and 1440 gives
  // "24:00".
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
  return text;
}

std::string ReportAmount(long long cents) {
  const bool negative = cents < 0;
  const unsigned long long a = static_cast<unsigned long long>(negative ? -cents : cents);
  char text[32];
  // A comma separates the cents: 123456 gives "1234,56" and -5 gives "-0,05".
  std::snprintf(text, sizeof text, "%s%llu,%02llu", negative ? "-" : "", a / 100, a % 100);
  return text;
}

}  // namespace tressil
