#include "forecast/Forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "document/Settings.h"
#include "model/Joueurs.h"

namespace tressil {

namespace {

constexpr const char* kSection = "prevision";
// Finished matches shorter or longer than this are typing slips, not lengths.
constexpr int kShortest = 5;
constexpr int kLongest = 360;
// A player not there at his planned time is expected a little later, and the court takes
// the next match meanwhile.
constexpr int kLateGrace = 10;

}  // namespace

// --- Settings ---------------------------------------------------------------------------

int ForecastSettings::DefaultMinutes(char format, int dayMinutes) const {
  if (format >= kFirstFormat && format <= kLastFormat) return formatMinutes[format - kFirstFormat];
  return std::clamp(dayMinutes, kMinMinutes, kMaxMinutes);
}

ForecastSettings ReadForecastSettings(CSettingsStore& store) {
  ForecastSettings s;
  const int rest = store.GetSettingInt(kSection, "repos", s.restMinutes);
  if (rest >= 0 && rest <= ForecastSettings::kMaxRest) s.restMinutes = rest;
  for (int i = 0; i < ForecastSettings::kFormats; ++i) {
    const std::string key = std::string("duree") + char(ForecastSettings::kFirstFormat + i);
    const int v = store.GetSettingInt(kSection, key, s.formatMinutes[i]);
    if (v >= ForecastSettings::kMinMinutes && v <= ForecastSettings::kMaxMinutes)
      s.formatMinutes[i] = v;
  }
  return s;
}

void WriteForecastSettings(CSettingsStore& store, const ForecastSettings& s) {
  store.SetSettingInt(kSection, "repos", s.restMinutes);
  for (int i = 0; i < ForecastSettings::kFormats; ++i)
    store.SetSettingInt(kSection, std::string("duree") + char(ForecastSettings::kFirstFormat + i),
                        s.formatMinutes[i]);
}

// --- Times ------------------------------------------------------------------------------

int ParseMinutes(const std::string& t) {
  if (t.size() != 5 || t[2] != ':') return kNoTime;
  for (int i : {0, 1, 3, 4})
    if (t[i] < '0' || t[i] > '9') return kNoTime;
  const int h = (t[0] - '0') * 10 + (t[1] - '0');
  const int m = (t[3] - '0') * 10 + (t[4] - '0');
  return h < 24 && m < 60 ? h * 60 + m : kNoTime;
}

std::string FormatMinutes(int minutes) {
  if (minutes < 0) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 100, minutes % 60);
  return text;
}

int MinutesOf(const LocalTime& t) { return t.hour * 60 + t.minute; }

bool IsWalkOver(const CMatch& m) { return m.boite.score.find("WO") != std::string::npos; }

// --- Durations --------------------------------------------------------------------------

CDurationModel::CDurationModel(const CMatches& matches, const ForecastSettings& settings)
    : settings_(settings), dayMinutes_(matches.duree) {
  auto add = [](auto& list, const auto& key, int minutes) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == key; });
    if (it == list.end()) it = list.insert(list.end(), {key, {}});
    it->second.minutes += minutes;
    ++it->second.count;
  };
  for (const auto& m : matches) {
    if (m->bReporte || IsWalkOver(*m)) continue;
    const int start = ParseMinutes(m->heureLancement);
    const int end = ParseMinutes(m->heureFin);
    if (start == kNoTime || end == kNoTime) continue;
    const int length = end - start;
    if (length < kShortest || length > kLongest) continue;
    add(formats_, m->boite.formatMatch, length);
    add(categories_, m->boite.formatMatch + m->labelEpr, length);
  }
}

int CDurationModel::Expected(char format, const std::string& category) const {
  const double w = settings_.priorWeight;
  double expected = settings_.DefaultMinutes(format, dayMinutes_);
  for (const auto& [f, sum] : formats_)
    if (f == format) expected = (w * expected + sum.minutes) / (w + sum.count);
  const std::string key = format + category;
  for (const auto& [c, sum] : categories_)
    if (c == key) expected = (w * expected + sum.minutes) / (w + sum.count);
  return static_cast<int>(std::lround(expected));
}

int CDurationModel::Expected(const CMatch& m) const {
  return Expected(m.boite.formatMatch, m.labelEpr);
}

// --- The day ----------------------------------------------------------------------------

namespace {

// A match already running past its expected length is expected to end soon: the longer
// the match, the more time its last games may take.
int RemainingWhenOver(int expected) { return std::max(5, expected / 10); }

struct Court {
  std::string name;
  int free = 0;          // when the court is expected to take its next match
  int lastMove = -1;     // the last launch or end seen on it
  int overrunBy = 0;     // how long its match runs past its expected end
  bool playing = false;
  bool stalled = false;
  bool seenNext = false;  // its next match was placed
  int delay = 0;
  std::size_t next = static_cast<std::size_t>(-1);
};

}  // namespace

DayForecast ForecastDay(const CMatches& matches, const CJoueurs& joueurs,
                        const ForecastSettings& settings, int now,
                        const std::vector<ForecastCall>& calls) {
  DayForecast out;
  out.now = now;
  const std::size_t n = matches.size();
  out.matches.assign(n, {});
  const CDurationModel durations(matches, settings);

  std::vector<Court> courts;
  std::unordered_map<std::string, std::size_t> courtIndex;
  auto courtOf = [&](const std::string& name) {
    auto [it, added] = courtIndex.emplace(name, courts.size());
    if (added) {
      courts.push_back({});
      courts.back().name = name;
      courts.back().free = now;
    }
    return it->second;
  };

  // When each person can start again (ids as unsigned 16-bit numbers); a team stands for
  // its members, so a player in singles and doubles waits for the other match.
  std::vector<int> ready;
  std::size_t slots = 1;
  for (const auto& j : joueurs) slots = std::max<std::size_t>(slots, std::uint16_t(j->id) + 1u);
  for (const auto& m : matches) {
    slots = std::max<std::size_t>(slots, std::uint16_t(m->iJoueur1) + 1u);
    slots = std::max<std::size_t>(slots, std::uint16_t(m->iJoueur2) + 1u);
  }
  ready.assign(slots, kNoTime);
  std::vector<const CJoueur*> teams(slots, nullptr);
  for (const auto& j : joueurs)
    if (j->bEquipe && j->nEquipier > 0) teams[std::uint16_t(j->id)] = j.get();
  auto forPeople = [&](const CMatch& m, auto&& f) {
    for (std::int16_t side : {m.iJoueur1, m.iJoueur2}) {
      if (side == -1) continue;
      if (const CJoueur* team = teams[std::uint16_t(side)]) {
        for (int k = 0; k < team->nEquipier; ++k) {
          const std::int16_t member = team->iEquipier[static_cast<std::size_t>(k)];
          if (member != -1 && std::uint16_t(member) < slots) f(ready[std::uint16_t(member)]);
        }
      }
      f(ready[std::uint16_t(side)]);
    }
  };
  auto after = [&](int end) {
    return [end, &settings](int& r) { r = std::max(r, end + settings.restMinutes); };
  };

  // What has happened: finished matches give rest, matches on court hold their court.
  std::vector<int> call(n, kNoTime);
  std::vector<const std::string*> callCourt(n, nullptr);
  if (!calls.empty()) {
    const std::vector<MatchKey> keys = matches.Keys();
    for (const ForecastCall& c : calls) {
      for (std::size_t i = 0; i < n; ++i) {
        if (keys[i] == c.match) {
          call[i] = std::max(call[i], c.minute);
          if (!c.court.empty()) callCourt[i] = &c.court;
        }
      }
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const CMatch& m = matches[i];
    const int start = ParseMinutes(m.heureLancement);
    const int end = ParseMinutes(m.heureFin);
    const std::string& played = m.courtLancement.empty() ? m.boite.court : m.courtLancement;
    if (!played.empty() && (start != kNoTime || end != kNoTime)) {
      Court& c = courts[courtOf(played)];
      c.lastMove = std::max({c.lastMove, start, end});
    }
    if (m.IsInProgress() && start != kNoTime) {
      const int expected = durations.Expected(m);
      int expectedEnd = start + expected;
      int overrun = 0;
      if (expectedEnd <= now) {
        overrun = now - expectedEnd;
        expectedEnd = now + RemainingWhenOver(expected);
      }
      if (!played.empty()) {
        Court& c = courts[courtOf(played)];
        c.free = std::max(c.free, expectedEnd);
        c.playing = true;
        c.overrunBy = std::max(c.overrunBy, overrun);
      }
      forPeople(m, after(expectedEnd));
    } else if (m.IsClosed() && end != kNoTime && !IsWalkOver(m) && !m.bReporte) {
      forPeople(m, after(end));
    }
  }

  // The matches to place: not started, not closed, timed. Called ones first, in the order
  // of their calls; then by the earliest they can start: a player not there yet lets the
  // court take the next match.
  struct Pending {
    std::size_t index;
    bool called;
    int key;
    int planned;
  };
  std::vector<Pending> pending;
  pending.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const CMatch& m = matches[i];
    if (m.IsStarted() || m.boite.heure.empty()) continue;
    const int planned = m.GetStartTime();
    int key = planned;
    if (call[i] != kNoTime) {
      key = call[i];
    } else if (planned <= now &&
               ((m.iJoueur1 != -1 && m.heureArrivee1.empty()) ||
                (m.iJoueur2 != -1 && m.heureArrivee2.empty()))) {
      key = now + kLateGrace;
    }
    pending.push_back({i, call[i] != kNoTime, key, planned});
  }
  std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
    if (a.called != b.called) return a.called;
    if (a.key != b.key) return a.key < b.key;
    if (a.planned != b.planned) return a.planned < b.planned;
    return a.index < b.index;
  });

  for (const Pending& p : pending) {
    const CMatch& m = matches[p.index];
    int start = std::max({p.key, p.planned, now});
    if (call[p.index] != kNoTime) start = std::max(start, call[p.index]);
    int people = kNoTime;
    forPeople(m, [&](int& r) { people = std::max(people, r); });
    start = std::max(start, people);
    const std::string& courtName = callCourt[p.index] ? *callCourt[p.index] : m.boite.court;
    MatchForecast& f = out.matches[p.index];
    Court* court = courtName.empty() ? nullptr : &courts[courtOf(courtName)];
    if (court) {
      if (!court->seenNext) {
        court->seenNext = true;
        // Nothing moved for long while its match was due and its players free: the court
        // is out of play (rain, a lost player, a broken net) and no time can be told.
        const int quiet = court->lastMove == kNoTime ? kNoTime : now - court->lastMove;
        const bool overdue = std::max({p.planned, people, call[p.index]}) <= now - settings.stallMinutes;
        court->stalled =
            (court->playing && court->overrunBy >= settings.stallMinutes) ||
            (!court->playing && overdue && (quiet == kNoTime || quiet >= settings.stallMinutes) &&
             call[p.index] == kNoTime);
        if (court->stalled)
          court->delay = std::max({0, now - p.planned, court->overrunBy});
      }
      start = std::max(start, court->free);
    }
    const int length = durations.Expected(m);
    if (court) court->free = start + length;
    forPeople(m, after(start + length));
    if (court && court->stalled) {
      f.stalled = true;
      f.delay = std::max(court->delay, now - p.planned);
    } else {
      f.start = start;
      f.delay = std::max(0, start - p.planned);
    }
  }

  // A court's delay is its next match's.
  std::vector<bool> spoken(courts.size(), false);
  for (const Pending& p : pending) {
    const CMatch& m = matches[p.index];
    const std::string& name = callCourt[p.index] ? *callCourt[p.index] : m.boite.court;
    if (name.empty()) continue;
    const std::size_t c = courtIndex[name];
    if (spoken[c]) continue;
    spoken[c] = true;
    courts[c].next = p.index;
    if (!courts[c].stalled) courts[c].delay = out.matches[p.index].delay;
  }
  out.courts.reserve(courts.size());
  for (const Court& c : courts) out.courts.push_back({c.name, c.delay, c.stalled, c.next});
  return out;
}

}  // namespace tressil
