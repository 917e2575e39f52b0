/*
 * Builds the courts board as one JSON text from a planning day. Collect walks the matches once and
 * sorts them into per-court in-progress and coming lists, newest-first results and a per-player
 * index; Json then writes that view by hand, and every string value passes through
 * AppendJsonString. Day holds references and pointers into the tournament, match and player
 * objects, so it must not outlive them. CBoardPublisher numbers each build under a mutex and keeps
 * only the highest-numbered snapshot, so a build that finishes late never replaces a newer one.
 * EscapeHtml is the matching escaper for text placed into HTML.
 */
#include "board/Board.h"
#include "board/BoardTexts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/TressilDoc.h"
#include "forecast/ForecastKeeper.h"
#include "model/Joueurs.h"
#include "model/Matches.h"
#include "model/Tournoi.h"
#include "text/ShownDate.h"
#include "text/Utf8.h"

namespace tressil {
namespace {

// At most this many coming matches are listed per court, the earliest by start time.
constexpr std::size_t kNextPerCourt = 3;

// Written in place of a byte that does not begin a valid UTF-8 sequence, by both escapers below.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// ASCII bytes a JSON string holds as they are.
constexpr auto kJsonPlain = [] {
  // Printable ASCII 0x20 to 0x7E passes unchanged, except the quote, the backslash and '<'. Every
  // other byte takes the slow path in AppendJsonString. The table is built at compile time.
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<std::size_t>(c)] = true;
  plain['"'] = plain['\\'] = plain['<'] = false;
  return plain;
}();

// --- The day as the board sees it -----------------------------------------------------------

struct Side {
  // Never null: a missing player points both fields at kEmpty.
  const std::string* name;
  const std::string* club;
};

struct Day {
  const CTournoi& tournoi;
  const CMatches& matches;
  const CForecastKeeper* forecast;
  // Indexed by the id cast to uint16_t, so no index is ever negative; -1 means no player and is
  // never stored.
  std::vector<const CJoueur*> byId;  // by id as an unsigned 16-bit number
  std::vector<std::string> courts;
  // Indexes into matches; a match is listed under the court it is played on.
  std::vector<std::vector<std::size_t>> playing;  // per court
  std::vector<std::vector<std::size_t>> next;     // per court
  // Indexes of finished matches, newest first once Collect is done.
  std::vector<std::size_t> results;
  struct Player {
    std::int16_t id;
    const std::string* name;
    const std::string* club;
    // Indexes into matches, sorted by start time once Collect is done.
    std::vector<std::size_t> matches;
  };
  std::vector<Player> players;
  // Parallel to matches: keys[i] belongs to matches[i].
  std::vector<MatchKey> keys;  // each match's, in list order
  const DeskData* desk = nullptr;  // the calls to court; none when not given
};

// Has static storage, so the references and pointers handed out to it stay valid.
const std::string kEmpty;

// -1 and any id past the table give null. For example, with ids 0 to 40 the table has 41 slots; id
// -2 casts to slot 65534 and therefore finds nothing.
const CJoueur* Find(const Day& day, std::int16_t id) {
  const std::size_t slot = static_cast<std::uint16_t>(id);
  return id == -1 || slot >= day.byId.size() ? nullptr : day.byId[slot];
}

// A team without a club of its own plays for its first member's.
const std::string& ClubOf(const Day& day, std::int16_t id) {
  const CJoueur* j = Find(day, id);
  if (!j) return kEmpty;
  // Only a team that has no club and at least one member borrows one, and only from the first
  // member, one level deep.
  if (j->club.empty() && j->bEquipe && j->nEquipier > 0) {
    if (const CJoueur* member = Find(day, j->iEquipier[0])) return member->club;
  }
  return j->club;
}

Side SideOf(const Day& day, const CMatch& m, int slot) {
  const std::int16_t id = slot == 1 ? m.iJoueur1 : m.iJoueur2;
  // A side with id -1 shows an empty name and club, whatever name the match itself stores.
  if (id == -1) return {&kEmpty, &kEmpty};
  // The name comes from the match's own copy; the club comes from the player table.
  return {slot == 1 ? &m.nomJoueur1 : &m.nomJoueur2, &ClubOf(day, id)};
}

// 1 or 2 for the side that won, 0 when the winner is neither.
int WinnerSide(const CMatch& m) {
  // No winner, or a winner id that matches neither side, both give 0.
  const std::int16_t w = m.boite.vainqueur;
  if (w == -1) return 0;
  if (w == m.iJoueur1) return 1;
  if (w == m.iJoueur2) return 2;
  return 0;
}

const std::string& CourtPlayed(const CMatch& m) {
  // The launch court wins over the planned court once a launch has set it.
  return m.courtLancement.empty() ? m.boite.court : m.courtLancement;
}

bool IsResult(const CMatch& m) {
  // A postponed match is never a result, even with a score. Otherwise a score or a winner is
  // enough.
  return !m.bReporte && (!m.boite.score.empty() || m.boite.vainqueur != -1);
}

// Waiting for its planned court: not launched, not closed (postponed is closed).
bool IsComing(const CMatch& m) { return m.heureLancement.empty() && !m.IsClosed(); }

// The time a result was reached, for the newest-first order.
const std::string& ResultTime(const CMatch& m) {
  // The first time that is set wins. The times are later compared as text, so the newest-first
  // order follows their text form.
  if (!m.heureFin.empty()) return m.heureFin;
  if (!m.heureLancement.empty()) return m.heureLancement;
  return m.boite.heure;
}

Day Collect(const CTournoi& tournoi, const CMatches& matches, const CJoueurs& joueurs,
            const CForecastKeeper* forecast) {
  // The courts are copied from the tournament so that unlisted courts can be appended to this
  // copy.
  Day day{tournoi, matches, forecast, {}, tournoi.courts, {}, {}, {}, {}, matches.Keys()};
  // Ids are small in practice: the tables reach the largest one only.
  std::size_t idSlots = 1;
  auto reach = [&](std::int16_t id) {
    if (id != -1) idSlots = std::max<std::size_t>(idSlots, static_cast<std::uint16_t>(id) + 1u);
  };
  for (const auto& j : joueurs) reach(j->id);
  for (const auto& m : matches) {
    reach(m->iJoueur1);
    reach(m->iJoueur2);
  }
  // Every slot starts null, so ids that no player carries stay unresolved.
  day.byId.assign(idSlots, nullptr);
  for (auto it = joueurs.Players().rbegin(); it != joueurs.Players().rend(); ++it)
    day.byId[static_cast<std::uint16_t>((*it)->id)] = it->get();  // the first one wins

  std::unordered_map<std::string, std::size_t> courtIndex;
  // emplace keeps the first index of a court name that is listed twice.
  for (std::size_t i = 0; i < day.courts.size(); ++i) courtIndex.emplace(day.courts[i], i);
  // A court the day does not list (typed at launch) follows the listed ones.
  auto courtOf = [&](const std::string& name) {
    // For example, with courts "1" and "2" listed, a launch on "Central" gets index 2 and is
    // appended; a later lookup of "Central" finds the same index.
    auto [it, added] = courtIndex.emplace(name, day.courts.size());
    if (added) day.courts.push_back(name);
    return it->second;
  };

  // -1 until the id gets its Day::Player entry. The table is sized like byId because reach also
  // covered the match ids.
  std::vector<std::int32_t> playerIndex(idSlots, -1);
  auto addPlayer = [&](std::int16_t id, std::size_t match, const std::string& name) {
    // A slot without an id or without a name gets no player entry and is absent from the player
    // list.
    if (id == -1 || name.empty()) return;
    std::int32_t& at = playerIndex[static_cast<std::uint16_t>(id)];
    if (at < 0) {
      at = static_cast<std::int32_t>(day.players.size());
      // The name pointer points into the first match the player is seen in.
      day.players.push_back({id, &name, &ClubOf(day, id), {}});
    }
    day.players[static_cast<std::size_t>(at)].matches.push_back(match);
  };

  std::vector<std::pair<std::size_t, std::size_t>> playing;  // court, match
  std::vector<std::pair<std::size_t, std::size_t>> coming;
  // A match falls into at most one group, and in progress is tested first. A match without a court
  // is left out of the court lists but still counts for its players.
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const CMatch& m = matches[i];
    if (m.IsInProgress()) {
      if (!CourtPlayed(m).empty()) playing.emplace_back(courtOf(CourtPlayed(m)), i);
    } else if (IsComing(m)) {
      if (!m.boite.court.empty()) coming.emplace_back(courtOf(m.boite.court), i);
    } else if (IsResult(m)) {
      day.results.push_back(i);
    }
    addPlayer(m.iJoueur1, i, m.nomJoueur1);
    addPlayer(m.iJoueur2, i, m.nomJoueur2);
  }

  // The lists are sized only now because courtOf may have added courts during the loop.
  day.playing.resize(day.courts.size());
  day.next.resize(day.courts.size());
  for (auto [court, i] : playing) day.playing[court].push_back(i);
  // Ties on start time fall back to list order, so the order is the same on every build.
  auto byStart = [&](std::size_t a, std::size_t b) {
    const auto ta = matches[a].GetStartTime(), tb = matches[b].GetStartTime();
    return ta != tb ? ta < tb : a < b;
  };
  for (auto [court, i] : coming) day.next[court].push_back(i);
  for (auto& list : day.next) {
    // Only the earliest ones are sorted and kept. For example, five coming matches on one court
    // leave the three earliest, in order.
    if (list.size() > kNextPerCourt) {
      std::partial_sort(list.begin(), list.begin() + kNextPerCourt, list.end(), byStart);
      list.resize(kNextPerCourt);
    } else {
      std::sort(list.begin(), list.end(), byStart);
    }
  }
  // Newest first; equal times put the later list entry first.
  std::sort(day.results.begin(), day.results.end(), [&](std::size_t a, std::size_t b) {
    const std::string& ta = ResultTime(matches[a]);
    const std::string& tb = ResultTime(matches[b]);
    return ta != tb ? ta > tb : a > b;
  });
  for (auto& p : day.players) std::sort(p.matches.begin(), p.matches.end(), byStart);
  // By name, lower-case ASCII (other bytes as they stand), then id: keys made once.
  std::vector<std::pair<std::string, std::size_t>> keys(day.players.size());
  // Only A to Z are lowered, so accented letters sort by their raw bytes.
  for (std::size_t k = 0; k < keys.size(); ++k) {
    std::string key = *day.players[k].name;
    for (char& ch : key)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    keys[k] = {std::move(key), k};
  }
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    const int c = a.first.compare(b.first);
    // Equal names are ordered by id.
    return c != 0 ? c < 0 : day.players[a.second].id < day.players[b.second].id;
  });
  std::vector<Day::Player> sorted;
  sorted.reserve(keys.size());
  // The entries are moved into name order. playerIndex no longer matches positions after this, and
  // it is not used again.
  for (const auto& key : keys) sorted.push_back(std::move(day.players[key.second]));
  day.players = std::move(sorted);
  return day;
}

// What a player does next: the match in progress, else the first coming one, else a
// postponed one, else nothing (done).
struct Next {
  const char* state;  // "en_cours", "a_venir", "reporte", "termine"
  std::size_t match = 0;
};

// A match in progress comes before any coming match, and a coming match before any postponed one.
// With "termine", match stays 0 and is not read.
Next NextOf(const Day& day, const Day::Player& p) {
  const CMatch* postponed = nullptr;
  std::size_t postponedAt = 0;
  for (std::size_t i : p.matches)
    if (day.matches[i].IsInProgress()) return {"en_cours", i};
  for (std::size_t i : p.matches)
    if (IsComing(day.matches[i])) return {"a_venir", i};
  for (std::size_t i : p.matches) {
    // Only the first postponed match in start order is kept.
    if (day.matches[i].bReporte && !postponed) {
      postponed = &day.matches[i];
      postponedAt = i;
    }
  }
  if (postponed) return {"reporte", postponedAt};
  return {"termine", 0};
}

// --- JSON -----------------------------------------------------------------------------------

void Key(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}

void Str(std::string& out, const char* key, const std::string& value) {
  Key(out, key);
  AppendJsonString(out, value);
}

void Num(std::string& out, const char* key, std::uint64_t value) {
  Key(out, key);
  out += std::to_string(value);
}

// A coming match's expected start ("" when not known) and its delay on the plan.
void EstimateJson(std::string& out, const Day& day, std::size_t i) {
  // Without a forecast, the default ShownEstimate is written.
  const ShownEstimate e = day.forecast ? day.forecast->Of(day.matches[i]) : ShownEstimate{};
  out += ',';
  Str(out, "estime", FormatMinutes(e.start));
  out += ',';
  Num(out, "retard", static_cast<std::uint64_t>(e.delay));
}

enum class MatchForm { Playing, Coming, Result };

// `,"appel":{...}` for a match called to a court and not launched since.
void CallJson(std::string& out, const Day& day, std::size_t i) {
  // Nothing is written without desk data, or when the match has no call standing.
  if (!day.desk) return;
  const LatestCall latest = LatestCallOf(*day.desk, day.keys[i]);
  if (latest.n == 0) return;
  out += ",\"appel\":{";
  Str(out, "heure", latest.call.heure);
  out += ',';
  Str(out, "court", latest.call.court);
  out += ',';
  Num(out, "n", static_cast<std::uint64_t>(latest.n));
  out += '}';
}

// Every form shares the id, the category, the draw and both sides; the form then adds its own
// court and times.
void MatchJson(std::string& out, const Day& day, std::size_t i, MatchForm form) {
  const CMatch& m = day.matches[i];
  out += '{';
  Str(out, "id", FormatMatchKey(day.keys[i]));
  out += ',';
  // The category description is preferred, and the short label is used when the description is
  // empty.
  Str(out, "categorie", m.labelEprDesc.empty() ? m.labelEpr : m.labelEprDesc);
  out += ',';
  Str(out, "tableau", m.labelTab);
  out += ",\"cotes\":[";
  for (int slot = 1; slot <= 2; ++slot) {
    const Side s = SideOf(day, m, slot);
    if (slot == 2) out += ',';
    out += '{';
    Str(out, "nom", *s.name);
    out += ',';
    Str(out, "club", *s.club);
    out += '}';
  }
  out += ']';
  switch (form) {
    case MatchForm::Playing:
      out += ',';
      Str(out, "court", CourtPlayed(m));
      out += ',';
      Str(out, "depuis", m.heureLancement);
      break;
    case MatchForm::Coming:
      out += ',';
      Str(out, "court", m.boite.court);
      out += ',';
      Str(out, "pasAvant", m.boite.heure);
      EstimateJson(out, day, i);
      CallJson(out, day, i);
      break;
    case MatchForm::Result:
      out += ',';
      Str(out, "court", CourtPlayed(m));
      out += ',';
      Str(out, "fin", m.heureFin);
      out += ',';
      Num(out, "vainqueur", static_cast<std::uint64_t>(WinnerSide(m)));
      out += ',';
      Str(out, "score", m.boite.score);
      break;
  }
  out += '}';
}

// Keys are written raw because each one is a constant. Every value goes through Str or Num, apart
// from the fixed flags and the embedded texts block.
std::string Json(const Day& day, std::uint64_t version, const LocalTime& now,
                 BoardWritesOpen writes) {
  std::string out;
  out.reserve(4096 + day.matches.size() * 160 + day.players.size() * 200);
  out += "{\"v\":2,";
  Num(out, "version", version);
  out += ',';
  Str(out, "tournoi", day.tournoi.nom);
  out += ',';
  Str(out, "club", day.tournoi.clubNom);
  out += ',';
  Str(out, "date", ShownDate(day.tournoi.date));
  out += ',';
  Str(out, "genere", FormatHHMM(now));
  // These flags copy the writes state captured by the caller for this build.
  out += writes.arrivals ? ",\"arriveesOuvertes\":true" : ",\"arriveesOuvertes\":false";
  out += writes.results ? ",\"resultatsOuverts\":true" : ",\"resultatsOuverts\":false";
  out += ",\"textes\":";
  out += BoardTextsJson();
  out += ",\"courts\":[";
  for (std::size_t c = 0; c < day.courts.size(); ++c) {
    if (c) out += ',';
    out += '{';
    Str(out, "nom", day.courts[c]);
    out += ',';
    // Without a forecast every court shows a delay of 0.
    Num(out, "retard",
        static_cast<std::uint64_t>(day.forecast ? day.forecast->CourtDelay(day.courts[c]) : 0));
    out += ",\"enCours\":[";
    for (std::size_t k = 0; k < day.playing[c].size(); ++k) {
      if (k) out += ',';
      MatchJson(out, day, day.playing[c][k], MatchForm::Playing);
    }
    out += "],\"suivants\":[";
    for (std::size_t k = 0; k < day.next[c].size(); ++k) {
      if (k) out += ',';
      MatchJson(out, day, day.next[c][k], MatchForm::Coming);
    }
    out += "]}";
  }
  out += "],\"resultats\":[";
  for (std::size_t k = 0; k < day.results.size(); ++k) {
    if (k) out += ',';
    MatchJson(out, day, day.results[k], MatchForm::Result);
  }
  out += "],\"joueurs\":[";
  for (std::size_t k = 0; k < day.players.size(); ++k) {
    const auto& p = day.players[k];
    if (k) out += ',';
    out += '{';
    Key(out, "id");
    out += std::to_string(p.id);
    out += ',';
    Str(out, "nom", *p.name);
    out += ',';
    Str(out, "club", *p.club);
    const Next next = NextOf(day, p);
    out += ",\"prochain\":{";
    Str(out, "etat", next.state);
    // "termine" carries only its state; every other state names the match.
    if (std::strcmp(next.state, "termine") != 0) {
      const CMatch& m = day.matches[next.match];
      out += ',';
      Str(out, "match", FormatMatchKey(day.keys[next.match]));
      // In progress shows the court and the launch time. A coming match adds the plan, the
      // estimate and any call. A postponed match gets only its key.
      if (std::strcmp(next.state, "en_cours") == 0) {
        out += ',';
        Str(out, "court", CourtPlayed(m));
        out += ',';
        Str(out, "depuis", m.heureLancement);
      } else if (std::strcmp(next.state, "a_venir") == 0) {
        out += ',';
        Str(out, "court", m.boite.court);
        out += ',';
        Str(out, "pasAvant", m.boite.heure);
        EstimateJson(out, day, next.match);
        CallJson(out, day, next.match);
      }
    }
    out += "},\"resultats\":[";
    bool first = true;
    // The player's finished matches, by key, in start order.
    for (std::size_t i : p.matches) {
      if (!IsResult(day.matches[i])) continue;
      if (!first) out += ',';
      first = false;
      AppendJsonString(out, FormatMatchKey(day.keys[i]));
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

}  // namespace

void AppendJsonString(std::string& out, const std::string& text) {
  static const char* kHex = "0123456789abcdef";
  out += '"';
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t run = 0;  // start of the bytes that go out as they are
  for (std::size_t i = 0; i < size;) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (kJsonPlain[c]) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A length of 0 means no valid sequence starts at i, so the byte falls through to the
      // replacement below.
      if (const std::size_t n = Utf8At(text, i).length) {
        i += n;
        continue;
      }
    }
    out.append(data + run, i - run);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      // Kept out of the text so the JSON can sit in an HTML page unchanged.
      case '<': out += "\\u003c"; break;
      default:
        if (c >= 0x80) {
          out += kReplacement;
        } else {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        }
    }
    // The next run starts just after the escaped byte.
    run = ++i;
  }
  out.append(data + run, size - run);
  out += '"';
}

// A byte that starts no valid UTF-8 sequence is replaced one byte at a time. For example, <b>
// becomes &lt;b&gt;.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t n = Utf8At(text, i).length;
      if (n == 0) {
        out += kReplacement;
        ++i;
      } else {
        out.append(text, i, n);
        i += n;
      }
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        // Control characters have no place in a name; a blank stands in.
        out += (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

// The desk is set after Collect, which does not take it; Json reads it through CallJson.
std::string BuildBoardJson(const CTournoi& tournoi, const CMatches& matches,
                           const CJoueurs& joueurs, std::uint64_t version, const LocalTime& now,
                           const CForecastKeeper* forecast, const DeskData* desk,
                           BoardWritesOpen writes) {
  Day day = Collect(tournoi, matches, joueurs, forecast);
  day.desk = desk;
  return Json(day, version, now, writes);
}

std::shared_ptr<const BoardSnapshot> BuildBoardSnapshot(const CTournoi& tournoi,
                                                        const CMatches& matches,
                                                        const CJoueurs& joueurs,
                                                        std::uint64_t version,
                                                        const LocalTime& now,
                                                        const CForecastKeeper* forecast,
                                                        const DeskData* desk,
                                                        BoardWritesOpen writes) {
  auto snapshot = std::make_shared<BoardSnapshot>();
  snapshot->version = version;
  snapshot->json =
      BuildBoardJson(tournoi, matches, joueurs, version, now, forecast, desk, writes);
  return snapshot;
}

std::shared_ptr<const BoardSnapshot> BuildBoardSnapshot(const CTressilDoc& doc,
                                                        std::uint64_t version,
                                                        const LocalTime& now,
                                                        BoardWritesOpen writes) {
  return BuildBoardSnapshot(doc.tournoi, doc.matches, doc.joueurs, version, now,
                            &doc.Forecast(), &doc.deskData, writes);
}

std::shared_ptr<const BoardSnapshot> CBoardPublisher::Publish(const CTressilDoc& doc) {
  return Publish(doc.tournoi, doc.matches, doc.joueurs, &doc.Forecast(), &doc.deskData);
}

std::shared_ptr<const BoardSnapshot> CBoardPublisher::Publish(const CTournoi& tournoi,
                                                              const CMatches& matches,
                                                              const CJoueurs& joueurs,
                                                              const CForecastKeeper* forecast,
                                                              const DeskData* desk) {
  // The version is taken and writes copied under the lock, and the build then runs outside it, so
  // concurrent publishes do not wait on one another.
  std::uint64_t version;
  BoardWritesOpen writes;
  {
    std::lock_guard lock(mutex_);
    version = ++version_;
    writes = writes_;
  }
  auto snapshot = BuildBoardSnapshot(tournoi, matches, joueurs, version, Clock().Now(),
                                     forecast, desk, writes);
  std::lock_guard lock(mutex_);
  // Only a higher version replaces the latest. The snapshot returned can therefore be a newer one
  // from another thread rather than the one just built.
  if (!latest_ || latest_->version < snapshot->version) latest_ = snapshot;
  return latest_;
}

// Takes effect from the next Publish; snapshots already built keep their flags.
void CBoardPublisher::SetWritesOpen(BoardWritesOpen writes) {
  std::lock_guard lock(mutex_);
  writes_ = writes;
}

// Null until the first Publish.
std::shared_ptr<const BoardSnapshot> CBoardPublisher::Latest() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

}  // namespace tressil
