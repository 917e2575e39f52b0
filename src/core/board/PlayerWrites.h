#pragma once
// What players send the desk through the court board: "I have arrived" and "here is our
// score". Everything here runs on the board server's threads before the desk sees anything:
// reading and checking a body, the code of the day, the limits per address. Nothing touches
// the day; a write that passes becomes a proposal the desk decides on.
#include <chrono>
#include <deque>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/Matches.h"

namespace tressil {

enum class PlayerWriteKind : std::uint8_t { Arrival, Result };

// A write's body, checked: `joueur` for an arrival; `match`, `vainqueur`, `score` and
// `version` for a result.
struct PlayerWrite {
  PlayerWriteKind kind = PlayerWriteKind::Arrival;
  std::int16_t player = -1;
  MatchKey match;
  int winner = 0;  // 1 or 2
  std::string score;  // as typed; the match sheet's rules passed
  std::string code;
  std::uint64_t version = 0;
};

// Bodies above this are refused unread.
inline constexpr std::size_t kPlayerWriteMaxBody = 2048;

// An HTTP status with a short French reason; status 0 when the body is good.
struct WriteVerdict {
  int status = 0;
  std::string reason;
  bool Ok() const { return status == 0; }
};

// The body read as JSON and checked field by field: 413 when too large, 400 with the reason
// when not a JSON object, a field missing, of the wrong type or out of range, or a score the
// match sheet would refuse.
WriteVerdict ParsePlayerWrite(PlayerWriteKind kind, std::string_view body, PlayerWrite* out);

// --- The code of the day ----------------------------------------------------------------

// 4 to 6 digits.
bool IsDayCode(std::string_view text);
// A fresh code of `digits` digits (clamped to 4..6) from the system's random source.
std::string NewDayCode(int digits = 4);
// Whether `given` is `code`, in a time that depends only on the lengths of the two.
bool SameCode(std::string_view code, std::string_view given);

// --- Limits per address ------------------------------------------------------------------

struct WriteLimits {
  int wrongCodes = 5;                                 // this many wrong codes...
  std::chrono::seconds wrongWindow{600};              // ...within this...
  std::chrono::seconds lockout{600};                  // ...shut the address out this long
  int writesPerMinute = 20;
};

// Counts writes and wrong codes by address, with windows; any thread.
class CWriteLimiter {
 public:
  using Time = std::chrono::steady_clock::time_point;
  explicit CWriteLimiter(WriteLimits limits = {}) : limits_(limits) {}

  // Whether a write from `address` may be looked at now; counts it when it may.
  // The refusal says why (429).
  WriteVerdict Admit(const std::string& address, Time now);
  // A wrong code from `address`: true when it shuts the address out from now on.
  bool WrongCode(const std::string& address, Time now);

 private:
  struct Counts {
    std::deque<Time> writes;   // within the last minute
    std::deque<Time> wrong;    // within the wrong-code window
    Time lockedUntil{};
  };
  void Forget(Time now);  // drops addresses with nothing left to count; under mutex_
  WriteLimits limits_;
  std::mutex mutex_;
  std::unordered_map<std::string, Counts> byAddress_;
  Time lastSweep_{};
};

}  // namespace tressil
