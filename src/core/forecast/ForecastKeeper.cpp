/*
 * Turns each raw day forecast into what the desk shows. Update runs ForecastDay, then passes each
 * start through StableEstimate against the value shown before. Shown values are keyed by MatchKey,
 * so they survive a rebuilt list, and also by CMatch address for Of(match), which holds only for
 * the list last given. Court delays are copied from their next match's shown estimate, so shown_
 * must be filled before the court loop reads Of(key).
 */
#include "forecast/ForecastKeeper.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "text/Strings.h"

namespace tressil {

namespace {
constexpr int kStep = 5;

// Rounds to the nearest multiple of 5, halves up: 12 gives (12+2)/5*5 = 10, 13 gives 15.
int Round(int minutes) { return (minutes + kStep / 2) / kStep * kStep; }
}  // namespace

int StableEstimate(int shown, int raw, int notBefore) {
  if (raw == kNoTime) return kNoTime;
  int next = shown;
  // Example: shown 910 (15:10), raw 913 is 3 away and keeps 910; raw 916 is 6 away and becomes
  // Round(916) = 915.
  if (shown == kNoTime || std::abs(raw - shown) >= kStep) next = Round(raw);
  return notBefore != kNoTime ? std::max(next, notBefore) : next;
}

namespace {

// Far enough from the plan to be worth a word on the crowded box.
constexpr int kBoxThreshold = 15;

std::string EstimateWords(const ShownEstimate& e) {
  if (e.start != kNoTime)
    return FormatText(LoadString(IDS_FORECAST_ABOUT).c_str(), FormatMinutes(e.start).c_str());
  if (e.stalled && e.delay > 0)
    return FormatText(LoadString(IDS_FORECAST_LATE).c_str(), std::to_string(e.delay).c_str());
  return {};
}

}  // namespace

std::string BoxEstimateText(const ShownEstimate& e, const CMatch& match) {
  if (match.IsStarted() || match.boite.heure.empty()) return {};
  if (e.start != kNoTime) {
    const int planned = match.GetStartTime();
    // Example: planned 900, estimate 910 is 10 away, under 15, so the box stays quiet.
    if (std::abs(e.start - planned) < kBoxThreshold) return {};
  } else if (e.delay < kBoxThreshold) {
    return {};
  }
  return EstimateWords(e);
}

std::string SheetEstimateText(const ShownEstimate& e) {
  const std::string words = EstimateWords(e);
  return words.empty() ? words : FormatText(LoadString(IDS_FORECAST_SHEET).c_str(), words.c_str());
}

std::size_t CForecastKeeper::KeyHash::operator()(const MatchKey& k) const {
  return std::hash<std::int64_t>()((std::int64_t{k.epreuve} << 32) ^ k.tableau) ^
         (static_cast<std::size_t>(static_cast<std::uint16_t>(k.boite)) << 7) ^
         (static_cast<std::size_t>(k.rang) << 23);
}

bool CForecastKeeper::Update(const CMatches& matches, const CJoueurs& joueurs,
                             const ForecastSettings& settings, int now,
                             const std::vector<ForecastCall>& calls) {
  raw_ = ForecastDay(matches, joueurs, settings, now, calls);
  const std::vector<MatchKey> keys = matches.Keys();
  bool changed = false;
  decltype(shown_) shown;
  shown.reserve(keys.size());
  byMatch_.clear();
  byMatch_.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const MatchForecast& f = raw_.matches[i];
    const CMatch& m = matches[i];
    const auto before = shown_.find(keys[i]);
    const ShownEstimate old = before == shown_.end() ? ShownEstimate{} : before->second;
    ShownEstimate now_;
    now_.stalled = f.stalled;
    if (f.start != kNoTime) {
      // The delay is taken from the rounded start, not the raw one, so start and delay always
      // agree on screen; a stalled match keeps kNoTime as start and the raw delay.
      const int planned = m.boite.heure.empty() ? kNoTime : m.GetStartTime();
      now_.start = StableEstimate(old.start, f.start, planned);
      now_.delay = planned == kNoTime ? 0 : std::max(0, now_.start - planned);
    } else {
      now_.delay = f.delay;
    }
    if (now_.start != old.start || now_.delay != old.delay || now_.stalled != old.stalled)
      changed = true;
    // Only estimates with something to show are stored; a match that left the list is caught by
    // the size test below.
    if (now_.start != kNoTime || now_.delay != 0 || now_.stalled) {
      shown[keys[i]] = now_;
      byMatch_[&m] = now_;
    }
  }
  if (shown.size() != shown_.size()) changed = true;
  shown_ = std::move(shown);
  decltype(courts_) courts;
  for (CourtForecast c : raw_.courts) {
    // The court says what its next match shows.
    if (!c.stalled && c.next < keys.size()) c.delay = Of(keys[c.next]).delay;
    courts[c.court] = c;
  }
  // Courts matter only when no match changed: a court new since the last update counts as a change
  // only if it shows a delay or a stall.
  if (!changed) {
    for (const auto& [name, c] : courts) {
      const auto it = courts_.find(name);
      if (it == courts_.end() ? c.delay != 0 || c.stalled
                              : it->second.delay != c.delay || it->second.stalled != c.stalled)
        changed = true;
    }
  }
  courts_ = std::move(courts);
  return changed;
}

void CForecastKeeper::Clear() {
  raw_ = {};
  shown_.clear();
  byMatch_.clear();
  courts_.clear();
}

ShownEstimate CForecastKeeper::Of(const CMatch& match) const {
  const auto it = byMatch_.find(&match);
  return it == byMatch_.end() ? ShownEstimate{} : it->second;
}

ShownEstimate CForecastKeeper::Of(const MatchKey& key) const {
  const auto it = shown_.find(key);
  return it == shown_.end() ? ShownEstimate{} : it->second;
}

int CForecastKeeper::CourtDelay(const std::string& court) const {
  const auto it = courts_.find(court);
  return it == courts_.end() ? 0 : it->second.delay;
}

bool CForecastKeeper::CourtStalled(const std::string& court) const {
  const auto it = courts_.find(court);
  return it != courts_.end() && it->second.stalled;
}

}  // namespace tressil
