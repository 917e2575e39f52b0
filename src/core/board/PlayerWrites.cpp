/*
 * Checks what a player sends before the desk sees it, and guards the route with a code of the day
 * and limits per address. ParsePlayerWrite refuses an oversized body unread, parses JSON without
 * exceptions and pulls each field through ReadText or ReadNumber. The first problem becomes a 400
 * verdict with a French reason, and only a fully checked write reaches `out`. CWriteLimiter keeps,
 * for each address, the times of recent writes and wrong codes under one mutex. Admit counts a
 * write and WrongCode may lock the address; each drops stale times first.
 */
#include "board/PlayerWrites.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <random>

#include "rules/Fields.h"

namespace tressil {

namespace {

// Every field problem is a 400; only the size check uses another status.
WriteVerdict Bad(std::string reason) { return {400, std::move(reason)}; }

// The field `name` as a whole number in [low, high], or a reason.
WriteVerdict ReadNumber(const nlohmann::json& body, const char* name, std::int64_t low,
                        std::int64_t high, std::int64_t* out) {
  const auto it = body.find(name);
  if (it == body.end()) return Bad(std::string("champ manquant : ") + name);
  // nlohmann stores non-negative integers as unsigned. Comparing against `high` before the cast
  // keeps a value above INT64_MAX from wrapping to a negative number that might then pass the
  // range check.
  if (it->is_number_unsigned()) {
    const auto v = it->get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(high)) return Bad(std::string("valeur hors limites : ") + name);
    *out = static_cast<std::int64_t>(v);
  } else if (it->is_number_integer()) {
    *out = it->get<std::int64_t>();
  } else {
    // Floats, strings, booleans and null all end here, so 2.0 is refused even though it is whole.
    return Bad(std::string("nombre entier attendu : ") + name);
  }
  // Negative numbers arrive through the signed branch and are range-checked only here:
  // "vainqueur": -1 with range 1..2 is refused by the low bound.
  if (*out < low || *out > high) return Bad(std::string("valeur hors limites : ") + name);
  // A default verdict has status 0, which Ok() reads as accepted.
  return {};
}

WriteVerdict ReadText(const nlohmann::json& body, const char* name, std::string* out) {
  const auto it = body.find(name);
  if (it == body.end()) return Bad(std::string("champ manquant : ") + name);
  if (!it->is_string()) return Bad(std::string("texte attendu : ") + name);
  *out = it->get<std::string>();
  return {};
}

}  // namespace

WriteVerdict ParsePlayerWrite(PlayerWriteKind kind, std::string_view body, PlayerWrite* out) {
  // The size check comes before parsing, so a body over the cap is never read as JSON.
  if (body.size() > kPlayerWriteMaxBody) return {413, "corps trop long : 2 Ko au plus"};
  // Exceptions are off: a malformed body gives a discarded value instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (json.is_discarded()) return Bad("corps illisible : JSON attendu");
  if (!json.is_object()) return Bad("corps illisible : objet JSON attendu");
  // Filled in a local copy and moved to `out` only at the end, so on any refusal `out` keeps its
  // previous contents.
  PlayerWrite w;
  w.kind = kind;
  if (auto v = ReadText(json, "code", &w.code); !v.Ok()) return v;
  // Only the code's form is checked here; whether it is the right code is left to the caller with
  // SameCode.
  if (!IsDayCode(w.code)) return Bad("code : 4 à 6 chiffres");
  std::int64_t n = 0;
  if (kind == PlayerWriteKind::Arrival) {
    // The range matches PlayerWrite::player's int16_t, 0 to 32767, so the cast below cannot wrap.
    if (auto v = ReadNumber(json, "joueur", 0, std::numeric_limits<std::int16_t>::max(), &n); !v.Ok())
      return v;
    w.player = static_cast<std::int16_t>(n);
  } else {
    std::string key;
    if (auto v = ReadText(json, "match", &key); !v.Ok()) return v;
    const auto parsed = ParseMatchKey(key);
    if (!parsed) return Bad("match : identifiant invalide");
    w.match = *parsed;
    if (auto v = ReadNumber(json, "vainqueur", 1, 2, &n); !v.Ok()) return v;
    w.winner = static_cast<int>(n);
    if (auto v = ReadText(json, "score", &w.score); !v.Ok()) return v;
    // Refused explicitly because the character loop below would let an empty score through.
    if (w.score.empty()) return Bad("score vide");
    // The match sheet's score field: digits, spaces and '/' only, and a stored length.
    for (unsigned char c : w.score)
      if (c >= 0x80 || !AcceptsKey(FieldKeys::Score, c)) return Bad("score invalide");
    if (!ScoreFits(w.score)) return Bad("score trop long");
    // The board version the player saw; read as a signed number, so only 0 to INT64_MAX is taken
    // before the cast to unsigned.
    if (auto v = ReadNumber(json, "version", 0, std::numeric_limits<std::int64_t>::max(), &n); !v.Ok())
      return v;
    w.version = static_cast<std::uint64_t>(n);
  }
  *out = std::move(w);
  return {};
}

// Only ASCII digits, 4 to 6 of them; leading zeros count, so "0123" is a valid code.
bool IsDayCode(std::string_view text) {
  return text.size() >= 4 && text.size() <= 6 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string NewDayCode(int digits) {
  // Out-of-range lengths are clamped: 2 gives 4 digits and 9 gives 6.
  digits = std::clamp(digits, 4, 6);
  // Each digit is drawn on its own from 0 to 9.
  std::random_device random;
  std::uniform_int_distribution<int> digit(0, 9);
  std::string code;
  for (int i = 0; i < digits; ++i) code += static_cast<char>('0' + digit(random));
  return code;
}

bool SameCode(std::string_view code, std::string_view given) {
  // Every byte of the longer is looked at, whatever differs first.
  const std::size_t n = std::max(code.size(), given.size());
  // A length difference alone sets the flag. For example, "1234" against "1234" followed by a NUL
  // byte: the padding 0 and the NUL XOR to 0, and only this flag marks them as different.
  unsigned char diff = code.size() == given.size() ? 0 : 1;
  for (std::size_t i = 0; i < n; ++i) {
    // Bytes past the end of the shorter string read as 0.
    const unsigned char a = i < code.size() ? static_cast<unsigned char>(code[i]) : 0;
    const unsigned char b = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
    diff = static_cast<unsigned char>(diff | (a ^ b));
  }
  // Kept from being turned into an early exit.
  volatile unsigned char result = diff;
  // An empty stored code never matches, not even an empty given one.
  return result == 0 && !code.empty();
}

// ---------------------------------------------------------------- CWriteLimiter

namespace {

// Pops from the front while the oldest time is at least `window` old. It relies on times being
// appended in increasing order, so once the front is recent, the rest are too.
template <class Q, class T, class D>
void DropBefore(Q& q, T now, D window) {
  while (!q.empty() && now - q.front() >= window) q.pop_front();
}

}  // namespace

void CWriteLimiter::Forget(Time now) {
  // Now and then, so that a flood of addresses does not grow the table for good.
  if (now - lastSweep_ < std::chrono::seconds(60)) return;
  lastSweep_ = now;
  for (auto it = byAddress_.begin(); it != byAddress_.end();) {
    Counts& c = it->second;
    DropBefore(c.writes, now, std::chrono::seconds(60));
    DropBefore(c.wrong, now, limits_.wrongWindow);
    // An address is forgotten only when it has no write in the last minute, no wrong code in its
    // window and no lock still running.
    if (c.writes.empty() && c.wrong.empty() && c.lockedUntil <= now)
      it = byAddress_.erase(it);
    else
      ++it;
  }
}

WriteVerdict CWriteLimiter::Admit(const std::string& address, Time now) {
  std::lock_guard lock(mutex_);
  // Sweeps first, then looks up; operator[] creates an empty entry for a new address.
  Forget(now);
  Counts& c = byAddress_[address];
  // A locked address is refused without its write being counted.
  if (c.lockedUntil > now) return {429, "trop de codes erronés : réessayez plus tard"};
  DropBefore(c.writes, now, std::chrono::seconds(60));
  // With 20 writes per minute, the 21st write within 60 s is refused and not recorded, so refusals
  // do not push the wait further back.
  if (static_cast<int>(c.writes.size()) >= limits_.writesPerMinute)
    return {429, "trop d'envois : réessayez dans une minute"};
  c.writes.push_back(now);
  return {};
}

bool CWriteLimiter::WrongCode(const std::string& address, Time now) {
  std::lock_guard lock(mutex_);
  // There is no sweep here; the entry is created if it is missing.
  Counts& c = byAddress_[address];
  DropBefore(c.wrong, now, limits_.wrongWindow);
  c.wrong.push_back(now);
  // With the defaults, the fifth wrong code within 600 s locks the address for 600 s; the first
  // four return false.
  if (static_cast<int>(c.wrong.size()) < limits_.wrongCodes) return false;
  // The count starts over after a lock, so another five wrong codes are needed before the next
  // lock.
  c.wrong.clear();
  c.lockedUntil = now + limits_.lockout;
  return true;
}

}  // namespace tressil
