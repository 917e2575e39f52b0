/*
 * Keeps the players' proposals waiting at the desk: arrivals and results received from the
 * network. Each write is checked against the day, merged with an identical one already waiting,
 * and turned into a desk action when confirmed. nextId_ stays above every id seen, and Insert
 * places a proposal before the first one with a larger id. Whenever the results on a match change,
 * MarkConflicts flags them all as conflicting if there is more than one. The list is saved as
 * tab-separated lines of twelve fields, and TakeOut and PutBack remove or restore such lines by
 * id.
 */
#include "document/Proposals.h"

#include <algorithm>
#include <sstream>

#include "document/Desk.h"
#include "document/DeskAction.h"
#include "document/TressilDoc.h"
#include "rules/Fields.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// A write that no longer fits the day gets status 409 and a reason in French.
ProposalReceipt Stale(std::string reason) {
  ProposalReceipt r;
  r.status = 409;
  r.reason = std::move(reason);
  return r;
}

std::int16_t PlayerIn(const CMatch& m, int slot) { return slot == 1 ? m.iJoueur1 : m.iJoueur2; }
const std::string& ArrivalOf(const CMatch& m, int slot) {
  return slot == 1 ? m.heureArrivee1 : m.heureArrivee2;
}

bool SameResult(const Proposal& a, const Proposal& b) {
  return a.winner == b.winner && a.score == b.score;
}

}  // namespace

// Only the first proposal on the match, of either kind, gives the caption. An arrival shows its
// time; a result shows whether it is in conflict.
std::string ProposalCaption(const CProposals& proposals, const MatchKey& match) {
  const Proposal* p = proposals.OnMatch(match);
  if (!p) return {};
  if (p->kind == ProposalKind::Arrival)
    return FormatText(LoadString(IDS_ARRIVAL_SIGNALLED).c_str(), p->time.c_str());
  return LoadString(p->conflict ? IDS_RESULTS_IN_CONFLICT : IDS_RESULT_PROPOSED);
}

// Gives false for an unknown match, a slot other than 1 or 2, or an unknown player id. A needed
// player sheet answers true before the certificate is looked at.
bool ArrivalNeedsOffice(const CTressilDoc& doc, const MatchKey& key, int slot) {
  const CMatch* m = doc.matches.FindByKey(key);
  if (!m || (slot != 1 && slot != 2)) return false;
  if (ArrivalNeedsPlayerSheet(doc, *m, slot)) return true;
  const CJoueur* p = doc.joueurs.FindById(PlayerIn(*m, slot));
  // A team has no certificate of its own.
  return p && !p->bEquipe && p->bCertificat == 0;
}

ProposalReceipt CProposals::Receive(const CTressilDoc& doc, const PlayerWrite& write,
                                    const std::string& address, const std::string& time) {
  Proposal p;
  p.time = time;
  p.address = address;
  if (write.kind == PlayerWriteKind::Arrival) {
    p.kind = ProposalKind::Arrival;
    p.player = write.player;
    if (!doc.joueurs.FindById(write.player)) return Stale("joueur inconnu");
    // His first match of the day not yet on a court.
    const CMatch* next = nullptr;
    // Matches are looked at in list order, and the first one not started wins. Slot 1 is checked
    // before slot 2.
    for (const auto& m : doc.matches) {
      if (m->IsStarted()) continue;
      if (m->iJoueur1 == write.player) p.slot = 1;
      else if (m->iJoueur2 == write.player) p.slot = 2;
      else continue;
      next = m.get();
      break;
    }
    if (!next) return Stale("aucun match à venir pour ce joueur");
    // An arrival already noted on that match refuses the write. No later match is searched.
    if (!ArrivalOf(*next, p.slot).empty()) return Stale("arrivée déjà notée");
    p.match = doc.matches.KeyOf(*next);
    ProposalReceipt r;
    r.office = ArrivalNeedsOffice(doc, p.match, p.slot);
    // A repeated arrival for the same player and match returns the id already waiting without
    // adding anything. r.office is still worked out afresh.
    for (const Proposal& q : waiting_)
      if (q.kind == ProposalKind::Arrival && q.player == p.player && q.match == p.match) {
        r.id = q.id;
        return r;
      }
    p.id = nextId_++;
    r.id = p.id;
    waiting_.push_back(std::move(p));
    return r;
  }
  p.kind = ProposalKind::Result;
  p.match = write.match;
  p.winner = write.winner;
  p.score = FormatScore(write.score);
  const CMatch* m = doc.matches.FindByKey(write.match);
  if (!m) return Stale("match inconnu");
  if (!m->IsInProgress()) return Stale("ce match n'est pas en cours");
  // A player index of -1 counts as unknown, so a result needs both players and a match in
  // progress.
  if (m->iJoueur1 == -1 || m->iJoueur2 == -1) return Stale("les deux joueurs du match ne sont pas connus");
  ProposalReceipt r;
  // A result with the same winner and score merges into the waiting one. A different result is
  // added, and both become conflicts: winner 1 and winner 2 on one match give two results, so each
  // gets conflict true.
  for (const Proposal& q : waiting_)
    if (q.kind == ProposalKind::Result && q.match == p.match && SameResult(q, p)) {
      r.id = q.id;
      r.conflict = q.conflict;
      return r;
    }
  p.id = nextId_++;
  r.id = p.id;
  waiting_.push_back(std::move(p));
  MarkConflicts(write.match);
  r.conflict = waiting_.back().conflict;
  return r;
}

void CProposals::MarkConflicts(const MatchKey& key) {
  // Counts first, then sets. After one of two results is refused, the count is 1 and the flag on
  // the other clears.
  int results = 0;
  for (const Proposal& q : waiting_)
    if (q.kind == ProposalKind::Result && q.match == key) ++results;
  for (Proposal& q : waiting_)
    if (q.kind == ProposalKind::Result && q.match == key) q.conflict = results > 1;
}

const Proposal* CProposals::Find(std::uint32_t id) const {
  for (const Proposal& p : waiting_)
    if (p.id == id) return &p;
  return nullptr;
}

const Proposal* CProposals::OnMatch(const MatchKey& key) const {
  for (const Proposal& p : waiting_)
    if (p.match == key) return &p;
  return nullptr;
}

namespace {

// The desk's action that confirming would do; nullopt with `why` for a conflict.
std::optional<DeskAction> ActionFor(const Proposal& p, std::string* why) {
  DeskAction a;
  a.match = p.match;
  if (p.kind == ProposalKind::Arrival) {
    a.kind = DeskActionKind::Arrival;
    a.slot = p.slot;
    return a;
  }
  // An arrival can never conflict. Results in conflict cannot be confirmed until one is refused or
  // the match is corrected.
  if (p.conflict) {
    if (why) *why = "résultats différents proposés pour ce match : corrigez-le sur la feuille de match";
    return std::nullopt;
  }
  a.kind = DeskActionKind::Result;
  a.result.winner = p.winner;
  a.result.score = p.score;
  return a;
}

}  // namespace

DeskOutcome CProposals::Confirm(CTressilDoc& doc, std::uint32_t id, bool* acted) {
  if (acted) *acted = false;
  const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                               [&](const Proposal& p) { return p.id == id; });
  if (it == waiting_.end()) return {DeskRefusal::UnknownMatch, "proposition inconnue"};
  std::string why;
  const auto action = ActionFor(*it, &why);
  if (!action) return {DeskRefusal::BadScore, why};
  if (it->kind == ProposalKind::Arrival) {
    const CMatch* m = doc.matches.FindByKey(it->match);
    // Ticked at the desk meanwhile: ticking again would untick it.
    if (m && PlayerIn(*m, it->slot) == it->player && !ArrivalOf(*m, it->slot).empty()) {
      waiting_.erase(it);
      return {};
    }
    // Another player now in the slot refuses the confirmation. A match no longer found goes on to
    // ApplyDeskAction.
    if (m && PlayerIn(*m, it->slot) != it->player)
      return {DeskRefusal::UnknownPlayer, "ce joueur n'est plus dans ce match"};
  }
  // Out of the list before the step is taken, so that the step holds its going.
  Proposal p = *it;
  waiting_.erase(it);
  const DeskOutcome done = ApplyDeskAction(doc, *action);
  // On failure the proposal returns under its old id, and Insert marks the conflicts again.
  if (!done.Done()) Insert(std::move(p));
  if (acted) *acted = done.Done();
  return done;
}

// Returns false for an unknown id. Conflicts are worked out again, so a lone remaining result
// becomes confirmable.
bool CProposals::Refuse(std::uint32_t id) {
  const auto it = std::find_if(waiting_.begin(), waiting_.end(),
                               [&](const Proposal& p) { return p.id == id; });
  if (it == waiting_.end()) return false;
  const MatchKey key = it->match;
  const bool result = it->kind == ProposalKind::Result;
  waiting_.erase(it);
  if (result) MarkConflicts(key);
  return true;
}

void CProposals::Insert(Proposal p) {
  const MatchKey key = p.match;
  const bool result = p.kind == ProposalKind::Result;
  // Keeps later ids from reusing this one: inserting id 9 while nextId_ is 4 raises it to 10.
  nextId_ = std::max(nextId_, p.id + 1);
  const auto at = std::find_if(waiting_.begin(), waiting_.end(),
                               [&](const Proposal& q) { return q.id > p.id; });
  waiting_.insert(at, std::move(p));
  if (result) MarkConflicts(key);
}

// Refuses id 0, an id already present, an arrival with a negative player or a slot other than 1 or
// 2, and a result whose winner is not 1 or 2 or whose score is empty.
bool CProposals::Add(Proposal p) {
  const bool arrival = p.kind == ProposalKind::Arrival;
  if (p.id == 0 || Find(p.id) || (arrival && (p.player < 0 || (p.slot != 1 && p.slot != 2))) ||
      (!arrival && ((p.winner != 1 && p.winner != 2) || p.score.empty())))
    return false;
  Insert(std::move(p));
  return true;
}

void CProposals::Clear() {
  waiting_.clear();
  // Ids start again at 1.
  nextId_ = 1;
}

namespace {

// The fields of a proposal's line; the last two (the conflict, worked out again on reading,
// and a number older desks kept) are written as 0.
void WriteLine(std::ostream& out, const Proposal& p) {
  // Twelve fields in all, the first being 'W' for a waiting proposal.
  out << 'W' << '\t' << p.id << '\t' << (p.kind == ProposalKind::Arrival ? 'A' : 'R') << '\t'
      << FormatMatchKey(p.match) << '\t' << p.player << '\t' << p.slot << '\t' << p.winner << '\t'
      << p.score << '\t' << p.time << '\t' << p.address << "\t0\t0\n";
}

// One line read; nullopt when it is not a proposal's, `done` when it is a confirmed one's.
std::optional<Proposal> ReadLine(const std::string& row, bool* done) {
  // Splits on every tab, so n tabs give n + 1 fields, empty ones included.
  std::vector<std::string> f;
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = row.find('\t', from);
    f.push_back(row.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) break;
    from = tab + 1;
  }
  const auto number = [](const std::string& s, long long low, long long high, long long* v) {
    // Accepts only digits and minus signs, at most 12 characters, then checks the range. Anything
    // stoll rejects gives false.
    if (s.empty() || s.size() > 12 || s.find_first_not_of("-0123456789") != std::string::npos)
      return false;
    try {
      *v = std::stoll(s);
    } catch (...) {
      return false;
    }
    return *v >= low && *v <= high;
  };
  long long id = 0, player = 0, slot = 0, winner = 0, conflict = 0, at = 0;
  const auto key = f.size() == 12 ? ParseMatchKey(f[3]) : std::nullopt;
  // The conflict field is range-checked but not kept; MarkConflicts sets it again after loading.
  if (f.size() != 12 || (f[0] != "W" && f[0] != "C") || (f[2] != "A" && f[2] != "R") || !key ||
      !number(f[1], 1, 0xFFFFFFFFLL, &id) || !number(f[4], -1, 32767, &player) ||
      !number(f[5], 0, 2, &slot) || !number(f[6], 0, 2, &winner) ||
      !number(f[10], 0, 1, &conflict) || !number(f[11], 0, 1LL << 40, &at))
    return std::nullopt;
  *done = f[0] == "C";
  Proposal p;
  p.id = static_cast<std::uint32_t>(id);
  p.kind = f[2] == "A" ? ProposalKind::Arrival : ProposalKind::Result;
  p.match = *key;
  p.player = static_cast<std::int16_t>(player);
  p.slot = static_cast<int>(slot);
  p.winner = static_cast<int>(winner);
  p.score = f[7];
  p.time = f[8];
  p.address = f[9];
  return p;
}

// Each line of `text` read, bad ones skipped; false when any was.
template <class F>
bool EachLine(const std::string& text, F&& take) {
  // Empty lines are skipped without counting as bad. Lines marked 'C' are read but never passed
  // on. A bad line clears the result, but the remaining lines are still read.
  bool clean = true;
  std::istringstream in(text);
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty()) continue;
    bool done = false;
    auto p = ReadLine(row, &done);
    if (!p) {
      clean = false;
      continue;
    }
    if (!done) take(std::move(*p));
  }
  return clean;
}

}  // namespace

// Only waiting proposals are written, as 'W' lines in list order.
std::string CProposals::Save() const {
  std::ostringstream out;
  for (const Proposal& p : waiting_) WriteLine(out, p);
  return out.str();
}

bool CProposals::Load(const std::string& text) {
  // Clearing first makes the text replace the list. Conflicts are marked as each result comes in,
  // so every result ends up flagged correctly.
  Clear();
  return EachLine(text, [&](Proposal p) {
    nextId_ = std::max(nextId_, p.id + 1);
    waiting_.push_back(std::move(p));
    if (waiting_.back().kind == ProposalKind::Result) MarkConflicts(waiting_.back().match);
  });
}

void CProposals::TakeOut(const std::string& lines) {
  EachLine(lines, [&](Proposal p) {
    // Ids not in the list are ignored, and Refuse marks the conflicts again.
    if (Find(p.id)) Refuse(p.id);
  });
}

void CProposals::PutBack(const std::string& lines) {
  EachLine(lines, [&](Proposal p) {
    // A proposal already present by id is left as it is; the others go in at their id's place.
    if (!Find(p.id)) Insert(std::move(p));
  });
}

}  // namespace tressil
