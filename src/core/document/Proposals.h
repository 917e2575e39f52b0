#pragma once
// What players proposed through the court board, waiting for the desk: an arrival ("arrivée
// signalée 09:02") or a result ("résultat proposé"). The desk confirms (the proposal becomes
// its own desk action, with all its rules) or refuses; nothing of the day changes before.
// Two differing results proposed for one match are a conflict: neither can be confirmed as
// it stands. Desk's thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/PlayerWrites.h"
#include "model/Matches.h"

namespace tressil {

class CTressilDoc;
struct DeskOutcome;  // DeskAction.h, for those who confirm

enum class ProposalKind : std::uint8_t { Arrival, Result };

struct Proposal {
  std::uint32_t id = 0;
  ProposalKind kind = ProposalKind::Arrival;
  MatchKey match;            // the match the player arrives for, or whose result it is
  std::int16_t player = -1;  // Arrival: who
  int slot = 0;              // Arrival: 1 or 2
  int winner = 0;            // Result: 1 or 2
  std::string score;         // Result: as the match sheet writes it
  std::string time;          // "HH:MM" it came
  std::string address;       // where from
  bool conflict = false;     // Result: another differing result waits for the same match
  bool operator==(const Proposal&) const = default;
};

// What the desk answers a write (the board server turns it into 202 or a refusal).
struct ProposalReceipt {
  int status = 202;       // 202 taken; else 409 with `reason`
  std::string reason;
  std::uint32_t id = 0;
  bool office = false;    // the player must see the desk first ("passez au bureau")
  bool conflict = false;  // a differing result already waits for this match
  bool confirmed = false; // confirmed at once (the option for players who owe nothing)
};

class CProposals {
 public:
  // A checked write from `address` at `time`, taken as a proposal, or refused (409) when
  // the day gives it no sense: no such player or match, nothing left to arrive for, a match
  // not in progress, its players unknown. The same proposal twice is taken once.
  ProposalReceipt Receive(const CTressilDoc& doc, const PlayerWrite& write,
                          const std::string& address, const std::string& time);

  // The proposals waiting, oldest first.
  const std::vector<Proposal>& Waiting() const { return waiting_; }
  std::size_t Count() const { return waiting_.size(); }
  const Proposal* Find(std::uint32_t id) const;
  // The waiting proposal on a match, if any (the box shows it).
  const Proposal* OnMatch(const MatchKey& key) const;

  // Confirmed through ApplyDeskAction; the proposal leaves the list when done. It leaves
  // before the action's step is taken: on the day's own list (its desk data), the step
  // holds it, and an undo of the confirmation brings it back. An arrival already ticked at
  // the desk is simply taken off.
  // `acted` (when given) tells whether the desk's action was done (a step taken).
  DeskOutcome Confirm(CTressilDoc& doc, std::uint32_t id, bool* acted = nullptr);
  // Taken off without touching the day. False when there was none.
  bool Refuse(std::uint32_t id);
  // Every proposal forgotten (a new day).
  void Clear();

  // The waiting proposals as lines of text, one each, and read back (bad lines are
  // skipped; false when any was). Lines of confirmed proposals ("C", from a list kept by an
  // older desk) are dropped: they were done.
  std::string Save() const;
  bool Load(const std::string& text);
  // The history's side: proposals in Save's lines taken out of the list (by id), or put
  // back in their place by age (those already there are left).
  void TakeOut(const std::string& lines);
  void PutBack(const std::string& lines);

  // Desk data read from a file: a proposal added as it was kept (false when its id is
  // already taken or it cannot be one).
  bool Add(Proposal p);

  // The same proposals waiting (the next id is no part of what is kept).
  bool operator==(const CProposals& o) const { return waiting_ == o.waiting_; }

 private:
  void MarkConflicts(const MatchKey& key);
  void Insert(Proposal p);
  std::vector<Proposal> waiting_;
  std::uint32_t nextId_ = 1;
};

// What the box and the match sheet say of what players proposed on a match and waits for
// the desk: "résultat proposé" (with a conflict, "résultats proposés en conflit"), or
// "arrivée signalée 09:02"; "" when nothing waits.
std::string ProposalCaption(const CProposals& proposals, const MatchKey& match);

// Whether the player must go to the desk before his arrival is ticked: the player sheet's
// rule (money due, or he enters the draw at this match) or no medical certificate.
bool ArrivalNeedsOffice(const CTressilDoc& doc, const MatchKey& match, int slot);

}  // namespace tressil
