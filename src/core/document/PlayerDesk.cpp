/*
 * Handles the desk's part of the players' writes. It reads and writes the three "tableau" options,
 * and finds or makes the day's code, which is kept beside the day file. It also passes proposals
 * on to the document's CProposals list. A change to the list or the code that no desk action made
 * is announced through DeskDataChanged. The DayChange carries a network origin and the keys of the
 * matches touched. When a confirmation did act, no notice is sent from here.
 */
#include "document/PlayerDesk.h"

#include "document/DeskAction.h"
#include "document/DeskData.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/FileUtil.h"

namespace tressil {

namespace {

constexpr const char* kSection = "tableau";

// Every change sent from this file is marked as coming from the network. An empty key list, as
// KeepCode sends, names no match.
DayChange OnMatches(std::vector<MatchKey> keys) {
  DayChange what;
  what.origin = ChangeOrigin::Network;
  what.matches = std::move(keys);
  return what;
}

}  // namespace

PlayerWriteOptions PlayerWriteOptions::Load() {
  PlayerWriteOptions o;
  o.arrivals = GetSettingInt(kSection, "arrivees", 0) != 0;
  o.results = GetSettingInt(kSection, "resultats", 0) != 0;
  o.confirmClearArrivals = GetSettingInt(kSection, "arriveesAuto", 0) != 0;
  return o;
}

void PlayerWriteOptions::Save() const {
  SetSettingInt(kSection, "arrivees", arrivals ? 1 : 0);
  SetSettingInt(kSection, "resultats", results ? 1 : 0);
  SetSettingInt(kSection, "arriveesAuto", confirmClearArrivals ? 1 : 0);
}

// The order of the checks matters. Desk data that cannot be read gives "" and its warning, so a
// damaged file never gets a fresh code written over it. An existing code is returned as it is. A
// new code is made only when no other desk holds the lock; a lock held by this very desk passes.
std::string DayCodeOf(const std::string& dayPath, std::string* reason) {
  std::string warning;
  const DeskData data = ReadDeskDataBeside(dayPath, warning);
  if (!warning.empty()) {
    if (reason) *reason = warning;
    return {};
  }
  if (!data.code.empty()) return data.code;
  // That desk would write its own desk data over ours at its next save.
  if (const auto holder = DeskLockHolder(dayPath); holder && !(*holder == ThisDesk())) {
    if (reason)
      *reason = "le bureau " + holder->host + " (processus " + std::to_string(holder->pid) +
                ") tient ce jour et n'a pas encore de code : ouvrez-y les envois des joueurs";
    return {};
  }
  const std::string code = NewDayCode();
  // When the code cannot be kept beside the day, KeepDayCodeBeside fills `reason` and "" is
  // returned.
  return KeepDayCodeBeside(dayPath, code, reason) ? code : std::string();
}

const std::string& CPlayerDesk::Code() const { return doc_.deskData.code; }

const CProposals& CPlayerDesk::Proposals() const { return doc_.deskData.proposals; }

// saveProblem_ is cleared first, so it reports only this attempt. A day with no path yet keeps its
// code only in the desk data.
void CPlayerDesk::KeepCode(std::string code) {
  saveProblem_.clear();
  doc_.deskData.code = std::move(code);
  // Printed on the poster: it stays with the day even if this work is never saved.
  if (!doc_.GetPathName().empty())
    KeepDayCodeBeside(doc_.GetPathName(), doc_.deskData.code, &saveProblem_);
  doc_.DeskDataChanged(OnMatches({}));
}

// Returns false without making a code when the day already has one, has never been saved, has no
// matches, or is shown read-only.
bool CPlayerDesk::EnsureCode() {
  if (!doc_.deskData.code.empty() || doc_.GetPathName().empty() || doc_.matches.empty() ||
      doc_.ReadOnlyHolder())
    return false;
  KeepCode(NewDayCode());
  return true;
}

// Draws again until the code differs from the current one, so the old code really stops being
// accepted.
void CPlayerDesk::NewCode() {
  if (doc_.ReadOnlyHolder()) return;
  std::string code;
  do code = NewDayCode(); while (code == doc_.deskData.code);
  KeepCode(std::move(code));
}

ProposalReceipt CPlayerDesk::Receive(const PlayerWrite& write, const std::string& address,
                                     const PlayerWriteOptions& options) {
  // Any status other than 202 from the list is returned untouched, and nothing else happens.
  if (doc_.ReadOnlyHolder()) {
    ProposalReceipt r;
    r.status = 409;
    r.reason = "le bureau ne tient pas ce jour";
    return r;
  }
  CProposals& list = doc_.deskData.proposals;
  const std::size_t before = list.Count();
  ProposalReceipt r = list.Receive(doc_, write, address, FormatHHMM(Clock().Now()));
  if (r.status != 202) return r;
  // Kept with the day before anything else: a kill from now on loses nothing.
  if (list.Count() != before) doc_.DeskDataChanged(OnMatches({list.Find(r.id)->match}));
  // If the automatic confirmation is refused, the proposal stays waiting and r.confirmed is false.
  if (write.kind == PlayerWriteKind::Arrival && !r.office && options.confirmClearArrivals)
    r.confirmed = ConfirmOne(r.id, nullptr);
  return r;
}

bool CPlayerDesk::ConfirmOne(std::uint32_t id, std::string* refused) {
  CProposals& list = doc_.deskData.proposals;
  const Proposal* p = list.Find(id);
  // The key is read before Confirm, because Confirm erases the proposal from the list.
  const MatchKey key = p ? p->match : MatchKey{};
  bool acted = false;
  const DeskOutcome done = list.Confirm(doc_, id, &acted);
  if (!done.Done()) {
    // Reasons are joined with line breaks; refusals "a" and then "b" give "a\nb".
    if (refused) *refused += (refused->empty() ? "" : "\n") + done.reason;
    return false;
  }
  // Taken off with no action of the desk (ticked there meanwhile): no step told of it.
  if (!acted) doc_.DeskDataChanged(OnMatches({key}));
  return true;
}

std::string CPlayerDesk::Confirm(const std::vector<std::uint32_t>& ids) {
  std::string refused;
  // Each id is tried, even after an earlier one was refused.
  for (std::uint32_t id : ids) ConfirmOne(id, &refused);
  return refused;
}

void CPlayerDesk::Refuse(const std::vector<std::uint32_t>& ids) {
  // Unknown ids are skipped. The keys are gathered so that one DeskDataChanged covers every
  // proposal refused, and nothing is sent when none was found.
  std::vector<MatchKey> keys;
  for (std::uint32_t id : ids) {
    const Proposal* p = doc_.deskData.proposals.Find(id);
    if (!p) continue;
    keys.push_back(p->match);
    doc_.deskData.proposals.Refuse(id);
  }
  if (!keys.empty()) doc_.DeskDataChanged(OnMatches(std::move(keys)));
}

}  // namespace tressil
