/*
 * Gives the process one clock, the machine's local time unless SetClock installed another, and
 * fixed-width text forms of a LocalTime.
 */
#include "Clock.h"

#include <cstdio>
#include <ctime>

namespace tressil {

LocalTime CSystemClock::Now() const {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                   tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

namespace {
IClock* g_clock = nullptr;
}

IClock& Clock() {
  // Built on the first call, it answers whenever no clock is installed.
  static CSystemClock system;
  return g_clock ? *g_clock : system;
}

void SetClock(IClock* clock) { g_clock = clock; }

std::string FormatHHMM(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour % 100, t.minute % 100);
  return buf;
}

std::string FormatHHMMSS(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return buf;
}

std::string FormatDDMMYYYY(const LocalTime& t) {
  char buf[32];
  // Each modulo keeps a field within its printed width.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.day % 100, t.month % 100, t.year % 10000);
  return buf;
}

}  // namespace tressil
