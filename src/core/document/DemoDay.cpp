/*
 * Moves the demo exchange file onto the current day and hour, then plays a desk morning on it.
 * RedateExchangeFile swaps the planning's date everywhere and renames its weekday;
 * ShiftExchangeHours then moves the timed boxes of that date so the first started 75 minutes
 * before now, packing late ones before midnight; PlayDemoMorning expects hours as
 * ShiftExchangeHours left them. CShiftedClock and MinutesBetween share one conversion of dates to
 * a count of days, which carries dates across midnight and month ends.
 */
#include "DemoDay.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <utility>
#include <vector>

#include "document/Desk.h"
#include "document/TressilDoc.h"
#include "model/Cp1252.h"
#include "text/Strings.h"

namespace tressil {

// Walks the slash-separated list entry by entry, starting at 1 past the leading slash; returns ""
// when the list holds fewer entries than the index asked for.
std::string WeekdayName(int weekday) {
  // "/Dimanche/Lundi/.../Samedi/"
  const std::string list = LoadString(181);
  int index = 0;
  size_t start = 1;
  while (start < list.size()) {
    size_t end = list.find('/', start);
    if (end == std::string::npos) break;
    // Brings any int into 0..6 before comparing: -1 gives 6, 8 gives 1.
    if (index == ((weekday % 7) + 7) % 7) return list.substr(start, end - start);
    ++index;
    start = end + 1;
  }
  return "";
}

bool IsDemoPlayHour(const LocalTime& now) {
  const int minutes = now.hour * 60 + now.minute;
  // Both ends count: 20:00 is a play hour, 20:01 is not.
  return minutes >= 8 * 60 && minutes <= 20 * 60;
}

LocalTime DemoPlayTime(const LocalTime& now) {
  if (IsDemoPlayHour(now)) return now;
  LocalTime play = now;
  play.hour = 10;
  play.minute = 0;
  play.second = 0;
  return play;
}

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian), and back.
long long DaysFromCivil(int y, int m, int d) {
  // The year is taken as starting in March, so the leap day falls last; worked through, 1970-01-01
  // gives era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, LocalTime& t) {
  // Inverse of DaysFromCivil; subtracting 146096 before dividing makes the era a floor division
  // for days before 1970.
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
}

long long MinutesSinceEpoch(const LocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute;
}

}  // namespace

long long MinutesBetween(const LocalTime& from, const LocalTime& to) {
  return MinutesSinceEpoch(to) - MinutesSinceEpoch(from);
}

LocalTime CShiftedClock::Now() const {
  LocalTime t = base_.Now();
  const long long minutes = MinutesSinceEpoch(t) + offset_;
  // Floor division, so a negative count lands on the day before: -1 minute gives days -1 and inDay
  // 1439, that is 23:59.
  const long long days = minutes >= 0 ? minutes / 1440 : (minutes - 1439) / 1440;
  const long long inDay = minutes - days * 1440;
  CivilFromDays(days, t);
  t.hour = static_cast<int>(inDay / 60);
  t.minute = static_cast<int>(inDay % 60);
  // 1970-01-01 was a Thursday.
  t.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
  return t;
}

std::string RedateExchangeFile(const std::string& bytes, const LocalTime& today) {
  std::smatch m;
  // Group 1 is the weekday word (no quote, no blank), group 2 the date.
  static const std::regex kDate(R"re(<planning[^>]*\bdate="([^" ]*) (\d\d/\d\d/\d{4})")re");
  if (!std::regex_search(bytes, m, kDate)) return "";
  const std::string oldWeekday = m[1].str();
  const std::string oldDate = m[2].str();
  const std::string newDate = FormatDDMMYYYY(today);
  std::string out;
  out.reserve(bytes.size());
  size_t pos = 0;
  // Every occurrence of the date text is replaced, wherever it stands in the bytes.
  for (;;) {
    size_t at = bytes.find(oldDate, pos);
    if (at == std::string::npos) break;
    out.append(bytes, pos, at - pos);
    out += newDate;
    pos = at + oldDate.size();
  }
  out.append(bytes, pos, std::string::npos);
  // After the pass above the attribute already holds the new date behind the old weekday, so that
  // is the text searched; only its first occurrence is rewritten, with the name converted to the
  // file's Windows-1252.
  const std::string oldAttr = "date=\"" + oldWeekday + " " + newDate + "\"";
  const std::string newAttr =
      "date=\"" + Utf8ToCp1252(WeekdayName(today.weekday)) + " " + newDate + "\"";
  size_t at = out.find(oldAttr);
  if (at != std::string::npos) out.replace(at, oldAttr.size(), newAttr);
  return out;
}

namespace {

std::string Hhmm(int minutes) {
  char text[8];
  // Hours wrap at 100 so the text always fits the 8-byte buffer; 1500 minutes gives "25:00".
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
  return text;
}

// Digits as a number, held below a million (the regexes give digits only).
int Int(const std::string& digits) {
  int n = 0;
  // The cap is applied at each digit, so a long run of digits never overflows.
  for (char c : digits) n = std::min(n * 10 + (c - '0'), 999999);
  return n;
}

int MinutesOf(const std::string& hhmm) {
  // Reads "HH:MM" by position: "09:30" gives 570.
  return Int(hhmm.substr(0, 2)) * 60 + Int(hhmm.substr(3, 2));
}

// Replaces every match of `re` in `text`: group 1 kept, group 2 rewritten by `rewrite`.
template <class Rewrite>
std::string ReplaceGroup(const std::string& text, const std::regex& re, Rewrite rewrite) {
  std::string out;
  out.reserve(text.size());
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) {
    const std::smatch& m = *it;
    // Everything before group 2, group 1 included, is copied as it is.
    out.append(last, m[2].first);
    out += rewrite(m[2].str());
    last = m[2].second;
  }
  out.append(last, text.cend());
  return out;
}

}  // namespace

std::string ShiftExchangeHours(const std::string& bytes, const LocalTime& now) {
  std::smatch m;
  static const std::regex kDate(R"re(<planning[^>]*\bdate="[^" ]* (\d\d/\d\d/\d{4})")re");
  if (!std::regex_search(bytes, m, kDate)) return bytes;
  // Boxes and next call-ups write their date, then their time.
  const std::regex timed("(<date>" + m[1].str() + R"re(</date>\s*<heure>)([0-2]\d:[0-5]\d))re");
  int first = 24 * 60;
  int last = -1;
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), timed), end; it != end; ++it) {
    const int t = MinutesOf((*it)[2].str());
    first = std::min(first, t);
    last = std::max(last, t);
  }
  // No timed box that day: nothing to move.
  if (last < 0) return bytes;

  // The import adds two match lengths to the day's end: the last match must still end by
  // midnight.
  static const std::regex kDuree(R"re(<matches[^>]*\bduree="(\d+)")re");
  int duree = 90;
  if (std::smatch d; std::regex_search(bytes, d, kDuree)) duree = Int(d[1].str());
  // With the default 90, latestStart is 1350, 22:30.
  duree = std::clamp(duree, 5, 8 * 60);
  const int latestStart = 24 * 60 - duree;

  // Now is rounded down to 5 minutes: at 14:07 the mark is 845, and a first match at 540 moves by
  // 230 to 770, 12:50.
  const int nowMark = (now.hour * 60 + now.minute) / 5 * 5;
  const int shift = nowMark - 75 - first;
  // The matches due next keep their place; what would end after midnight is packed after
  // them.
  const int packFrom = nowMark + 15;
  const int lastShifted = last + shift;
  auto move = [&](int t) {
    int moved = t + shift;
    // Worked case: now 20:00 gives packFrom 1215; first 540, last 1260 gives shift 585 and
    // lastShifted 1845. A time moved to 1585 becomes 1215 + 370*135/630/5*5 = 1290, and the last
    // lands on 1350, order kept.
    if (lastShifted > latestStart && moved > packFrom) {
      moved = packFrom >= latestStart
                  ? latestStart
                  : packFrom + (moved - packFrom) * (latestStart - packFrom) /
                                   (lastShifted - packFrom) / 5 * 5;
    }
    // The floor of 0 also holds when the shift is negative.
    return std::clamp(moved, 0, latestStart);
  };
  std::string out =
      ReplaceGroup(bytes, timed, [&](const std::string& t) { return Hhmm(move(MinutesOf(t))); });

  // The day frame: its start goes with the first match.
  static const std::regex kDebut(R"re((<matches[^>]*\bdebut=")(\d+))re");
  static const std::regex kFin(R"re((<matches[^>]*\bfin=")(\d+))re");
  out = ReplaceGroup(out, kDebut, [&](const std::string& v) {
    // The day cannot start after its first match does.
    return std::to_string(std::clamp(Int(v) + shift, 0, move(first)));
  });
  // Its end: the file's, moved, less two match lengths before midnight.
  out = ReplaceGroup(out, kFin, [&](const std::string& v) {
    // With duree 90, fin is held at or below 1260, 21:00.
    return std::to_string(std::clamp(Int(v) + shift, 0, latestStart - duree));
  });
  return out;
}

void PlayDemoMorning(CTressilDoc& doc, const LocalTime& now) {
  const int nowMinutes = now.hour * 60 + now.minute;
  // No arrival, launch or end is set later than now.
  auto at = [&](int minutes) { return Hhmm(std::clamp(minutes, 0, nowMinutes)); };
  std::vector<CMatch*> started;
  std::vector<CMatch*> later;
  int next = 24 * 60;  // the planned time of the matches due next
  for (const auto& owned : doc.matches) {
    CMatch& m = *owned;
    // Skips matches with no HH:MM time, already started, or still missing a player.
    if (m.boite.heure.size() != 5 || m.IsStarted() || m.iJoueur1 == -1 || m.iJoueur2 == -1)
      continue;
    const int planned = MinutesOf(m.boite.heure);
    // At 10:00, matches planned at 09:30 or earlier count as started.
    if (planned <= nowMinutes - 30) {
      started.push_back(&m);
    } else {
      later.push_back(&m);
      next = std::min(next, planned);
    }
  }
  std::vector<CMatch*> dueSoon;
  for (CMatch* m : later) {
    // Only the matches at the single earliest later time, and only when it comes within 45
    // minutes.
    if (MinutesOf(m->boite.heure) == next && next <= nowMinutes + 45) dueSoon.push_back(m);
  }

  for (int k = 0; k < static_cast<int>(started.size()); ++k) {
    CMatch* m = started[static_cast<std::size_t>(k)];
    const int planned = MinutesOf(m->boite.heure);
    // Staggered arrivals: k = 0, 1, 2 arrive 20, 16 and 12 minutes before the planned time.
    m->heureArrivee1 = at(planned - 20 + k % 3 * 4);
    // One player has not come: the checks will call him late.
    if (k == 1) continue;
    m->heureArrivee2 = at(planned - 12 + k % 2 * 5);
    m->heureLancement = at(planned + 2 + k % 3);
    m->courtLancement = m->boite.court;
    doc.matches.attente.Update(m);
    // k = 0, 3, 6… are finished; winners alternate by parity, player 1 at k = 0, player 2 at k =
    // 3.
    if (k % 3 == 0) {
      MatchSheetValues v = OpenMatchSheet(*m);
      v.winner = k % 2 == 0 ? 1 : 2;
      v.score = k % 2 == 0 ? "6/2 6/3" : "6/1 7/5";
      v.heureFin = at(nowMinutes - 8 - k);
      v.resultEdited = true;
      ValidateMatchSheet(doc, *m, v);
    }
  }
  for (int k = 0; k < static_cast<int>(dueSoon.size()); ++k) {
    CMatch* m = dueSoon[static_cast<std::size_t>(k)];
    // Cycling by k % 3: 0 has both players in, 1 only player 1, 2 neither.
    if (k % 3 != 2) m->heureArrivee1 = at(nowMinutes - 14 + k % 3);
    if (k % 3 == 0) m->heureArrivee2 = at(nowMinutes - 6 + k % 3);
    doc.matches.attente.Update(m);
  }
  // Part of bringing the demo day in: no desk work to undo.
  DayChange morning;
  // Reported as a whole-day change from the file, before the history is emptied.
  morning.origin = ChangeOrigin::File;
  morning.wholeDay = true;
  doc.ChangedOutsideHistory(std::move(morning));
  doc.ClearHistory();
}

}  // namespace tressil
