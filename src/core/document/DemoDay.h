#pragma once
// The demo day: the exchange file shipped with the program, moved to a given date so a
// newcomer sees a live day.
#include <string>

#include "model/Clock.h"

namespace tressil {

class CTressilDoc;

// Rewrites the exchange file `bytes` (Windows-1252) so that its day is `today`: every
// occurrence of the planning's date (DD/MM/YYYY, taken from the `date` attribute of
// `planning`) becomes today's, and the weekday name of that attribute today's. Returns ""
// when the file has no dated planning element.
std::string RedateExchangeFile(const std::string& bytes, const LocalTime& today);

// Rewrites the planned hours of the exchange file's day (boxes and next call-ups dated that
// day, and the day frame `debut` / `fin`) so that its first matches started about an hour
// before `now`: the earliest planned time becomes `now` less 75 minutes (on a 5-minute
// mark), every other moves with it. Matches that would end after midnight are packed, in
// order, between the matches due next and the last start that ends by midnight; none starts
// before 00:00. The bytes are returned
// unchanged when the file has no dated planning element or no timed box that day.
std::string ShiftExchangeHours(const std::string& bytes, const LocalTime& now);

// The desk's morning on the demo day just imported (hours as ShiftExchangeHours left them):
// of the matches planned 30 minutes or more before `now`, a few are finished (the winner
// carried into his next match), one waits for a late player and the others are in
// progress; of the matches due next (when within 45 minutes), some have both players in and
// waiting for a court and some one player. The day is marked modified.
void PlayDemoMorning(CTressilDoc& doc, const LocalTime& now);

// The hour the demo day is shown at: `now` itself during the hours of play (08:00 to
// 20:00), else 10:00 of the same date, a morning under way: no club plays at 23:59 or 06:00.
LocalTime DemoPlayTime(const LocalTime& now);
bool IsDemoPlayHour(const LocalTime& now);

// A clock `offsetMinutes` ahead of another (behind when negative), dates and weekdays
// carried. The demo started at night runs on one, so that arrivals, stopwatches and the
// checks keep to the day as it is shown.
class CShiftedClock : public IClock {
 public:
  CShiftedClock(const IClock& base, int offsetMinutes) : base_(base), offset_(offsetMinutes) {}
  LocalTime Now() const override;
  int OffsetMinutes() const { return offset_; }

 private:
  const IClock& base_;
  int offset_;
};

// Minutes from `from` to `to` (negative when `to` is earlier).
long long MinutesBetween(const LocalTime& from, const LocalTime& to);

// French weekday name, 0 = Sunday (string 181).
std::string WeekdayName(int weekday);

}  // namespace tressil
