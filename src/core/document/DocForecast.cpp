// The day's forecast as the document keeps it (ForecastKeeper.h).
#include "document/DeskData.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {

// "Lundi 12/07/2010" is the day of `now` when its date part is now's.
bool IsDayOfClock(const CTournoi& tournoi, const LocalTime& now) {
  const auto blank = tournoi.date.find(' ');
  return blank != std::string::npos &&
         tournoi.date.compare(blank + 1, std::string::npos, FormatDDMMYYYY(now)) == 0;
}

}  // namespace

bool CTressilDoc::UpdateForecast(const LocalTime& now) {
  // Another day than today has no present to forecast from.
  if (!IsDayOfClock(tournoi, now)) {
    const bool had = !forecast_.Raw().matches.empty();
    forecast_.Clear();
    return had;
  }
  // A called match starts no earlier than its latest call, on the court it was called to.
  std::vector<ForecastCall> calls;
  for (const MatchCalls& m : deskData.calls) {
    if (m.calls.empty()) continue;
    const int minute = ParseMinutes(m.calls.back().heure);
    if (minute != kNoTime) calls.push_back({m.match, minute, m.calls.back().court});
  }
  return forecast_.Update(matches, joueurs, ReadForecastSettings(settings_), MinutesOf(now),
                          calls);
}

bool CTressilDoc::RefreshForecast(const LocalTime& now) {
  if (!UpdateForecast(now)) return false;
  for (const auto& listener : forecastListeners_) listener(*this);
  return true;
}

void CTressilDoc::AddForecastListener(ChangeListener listener) {
  forecastListeners_.push_back(std::move(listener));
}

}  // namespace tressil
