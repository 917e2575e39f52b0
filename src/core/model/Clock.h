#pragma once
// Core code that reads the time takes it from a clock it is given, so tests can set 10:01.
#include <string>

namespace tressil {

struct LocalTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 6;  // 0 = Sunday
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual LocalTime Now() const = 0;
};

// The machine's local time.
class CSystemClock : public IClock {
 public:
  LocalTime Now() const override;
};

// A clock that shows what it is told.
class CFixedClock : public IClock {
 public:
  explicit CFixedClock(LocalTime t = {}) : t_(t) {}
  LocalTime Now() const override { return t_; }
  void Set(LocalTime t) { t_ = t; }

 private:
  LocalTime t_;
};

// The process's clock: the system's unless a test installs another.
IClock& Clock();
void SetClock(IClock* clock);  // nullptr restores the system clock

std::string FormatHHMM(const LocalTime& t);     // "%H:%M"
std::string FormatHHMMSS(const LocalTime& t);   // "%H:%M:%S"
std::string FormatDDMMYYYY(const LocalTime& t);  // "%d/%m/%Y"

}  // namespace tressil
