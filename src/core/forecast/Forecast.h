#pragma once
// Expected start times of the day's matches not started yet, from what the day has done so
// far: each court's queue, the match on court against its expected duration, durations
// learned from the finished matches, the players' rest and their other matches, calls.
// A pure function of the day, the settings and the time given.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Clock.h"
#include "model/Matches.h"

namespace tressil {

class CJoueurs;
class CSettingsStore;

constexpr int kNoTime = -1;

// What the Options say about estimates (section "prevision" of the settings).
struct ForecastSettings {
  static constexpr char kFirstFormat = 'A';
  static constexpr char kLastFormat = 'H';
  static constexpr int kFormats = kLastFormat - kFirstFormat + 1;
  static constexpr int kMinMinutes = 5;
  static constexpr int kMaxMinutes = 300;
  static constexpr int kMaxRest = 180;

  int restMinutes = 30;  // a player's rest after his previous match
  // Default duration per format letter, A to H: three full sets down to short formats.
  std::array<int, kFormats> formatMinutes{120, 90, 80, 70, 60, 50, 40, 30};
  int priorWeight = 3;    // how many finished matches the default counts for
  int stallMinutes = 45;  // a court where nothing moved for this long shows its delay only

  // The default for a format letter; another letter takes the day's match length.
  int DefaultMinutes(char format, int dayMinutes) const;
};

// From the store, out-of-range values replaced by the defaults (a first run stores them).
ForecastSettings ReadForecastSettings(CSettingsStore& store);
void WriteForecastSettings(CSettingsStore& store, const ForecastSettings& settings);

// A call to court known at the desk: the match, when, and to which court ("" for its own).
struct ForecastCall {
  MatchKey match;
  int minute = 0;  // minutes since midnight
  std::string court;
};

// The expected length of a match: the day's finished matches of its format and category,
// drawn toward the format's default until enough have finished. Walk-overs and matches
// without both times teach nothing.
class CDurationModel {
 public:
  CDurationModel(const CMatches& matches, const ForecastSettings& settings);
  int Expected(const CMatch& match) const;
  int Expected(char format, const std::string& category) const;

 private:
  struct Sum {
    double minutes = 0;
    int count = 0;
  };
  const ForecastSettings& settings_;
  int dayMinutes_;
  std::vector<std::pair<char, Sum>> formats_;
  std::vector<std::pair<std::string, Sum>> categories_;  // format letter + category
};

struct MatchForecast {
  int start = kNoTime;  // minutes since midnight; kNoTime: not forecast (started, closed,
                        // untimed, or on a stalled court)
  int delay = 0;        // minutes after the planned time, 0 when none
  bool stalled = false;  // on a court where nothing moves: `delay` is known, `start` is not
};

struct CourtForecast {
  std::string court;
  int delay = 0;  // of its next match, 0 when it has none or it is on time
  bool stalled = false;
  std::size_t next = static_cast<std::size_t>(-1);  // its next match's index, if any
};

struct DayForecast {
  int now = 0;
  std::vector<MatchForecast> matches;  // in list order
  std::vector<CourtForecast> courts;   // courts with a match on them, in order of first use
};

// The forecast of the day at `now` (minutes since midnight).
DayForecast ForecastDay(const CMatches& matches, const CJoueurs& joueurs,
                        const ForecastSettings& settings, int now,
                        const std::vector<ForecastCall>& calls = {});

// "HH:MM" to minutes since midnight; kNoTime for anything else.
int ParseMinutes(const std::string& hhmm);
// Minutes since midnight to "HH:MM"; "" for kNoTime.
std::string FormatMinutes(int minutes);
int MinutesOf(const LocalTime& t);

bool IsWalkOver(const CMatch& match);

}  // namespace tressil
