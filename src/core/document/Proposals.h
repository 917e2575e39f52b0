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
#include "document/DeskAction.h"

namespace tressil {

class CTressilDoc;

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
  // Set once confirmed: the history's index after the confirmation's step; an undo below it
  // brings the proposal back.
  std::size_t confirmedAt = 0;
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

  // The desk's action that confirming would do; nullopt with `why` for a conflict.
  std::optional<DeskAction> ActionFor(const Proposal& p, std::string* why) const;
  // Confirmed through ApplyDeskAction; the proposal leaves the list when done. An arrival
  // already ticked at the desk is simply taken off.
  DeskOutcome Confirm(CTressilDoc& doc, std::uint32_t id);
  // Taken off without touching the day. False when there was none.
  bool Refuse(std::uint32_t id);
  // After an undo or redo of the day's history: a confirmation undone brings its proposal
  // back. True when the list changed.
  bool Sync(const CTressilDoc& doc);
  // Every proposal forgotten (a new day).
  void Clear();

  // The waiting and confirmed proposals as lines of text, to keep with the day's desk data,
  // and read back (bad lines are skipped; false when any was).
  std::string Save() const;
  bool Load(const std::string& text);

 private:
  void MarkConflicts(const MatchKey& key);
  std::vector<Proposal> waiting_;
  std::vector<Proposal> confirmed_;
  std::uint32_t nextId_ = 1;
};

// Whether the player must go to the desk before his arrival is ticked: the player sheet's
// rule (money due, or he enters the draw at this match) or no medical certificate.
bool ArrivalNeedsOffice(const CTressilDoc& doc, const MatchKey& match, int slot);

}  // namespace tressil
