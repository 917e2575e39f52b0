#pragma once
// What the desk shows of the forecast: estimates rounded to 5 minutes that move only when
// the new estimate is 5 minutes or more away from the one shown, so they do not flap from
// one minute to the next. Owned by whoever shows estimates (the day's document), updated at
// each change of the day and each minute; the box, the sheet and the board read it.
#include <string>
#include <unordered_map>
#include <vector>

#include "forecast/Forecast.h"

namespace tressil {

// The stability step: `shown` is the value on screen (kNoTime for none), `raw` the new
// estimate; gives what to show now. Never before `notBefore` (the planned time).
int StableEstimate(int shown, int raw, int notBefore = kNoTime);

struct ShownEstimate {
  int start = kNoTime;  // minutes since midnight, kNoTime when not known
  int delay = 0;        // minutes after the planned time
  bool stalled = false;
};

class CForecastKeeper {
 public:
  // Forecasts the day at `now` (minutes since midnight) and updates what is shown; true
  // when anything shown changed.
  bool Update(const CMatches& matches, const CJoueurs& joueurs, const ForecastSettings& settings,
              int now, const std::vector<ForecastCall>& calls = {});
  // Forgets what was shown (another day).
  void Clear();

  // What to show for a match of the list last given; nothing for any other.
  ShownEstimate Of(const CMatch& match) const;
  ShownEstimate Of(const MatchKey& key) const;
  // The delay of a court in minutes (0 when on time or not known).
  int CourtDelay(const std::string& court) const;
  bool CourtStalled(const std::string& court) const;
  // The last raw forecast.
  const DayForecast& Raw() const { return raw_; }

 private:
  struct KeyHash {
    std::size_t operator()(const MatchKey& k) const;
  };
  DayForecast raw_;
  std::unordered_map<MatchKey, ShownEstimate, KeyHash> shown_;
  std::unordered_map<const CMatch*, ShownEstimate> byMatch_;
  std::unordered_map<std::string, CourtForecast> courts_;
};

// What the planning's box says of a match's estimate: "vers 15:10" when it is 15 minutes or
// more from the plan, a stalled court's delay ("45 min de retard") from 15 minutes on; ""
// otherwise.
std::string BoxEstimateText(const ShownEstimate& estimate, const CMatch& match);
// The match sheet's line: "Horaire estimé : vers 15:10" (or the delay); "" with no estimate.
std::string SheetEstimateText(const ShownEstimate& estimate);

}  // namespace tressil
