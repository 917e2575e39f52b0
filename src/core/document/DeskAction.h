#pragma once
// The one way the desk changes the day. An action is a value: what to do, to which match
// (by its key) or player (by his id), with its values. ApplyDeskAction checks it by the
// desk's rules, the same for the planning view, the sheets, tressil-cli and the board's
// clients, then does it as one named step of the history and tells the document's
// listeners; or refuses it with a reason and changes nothing.
//
// Actions from other threads (the board server's) are posted to a CDeskQueue and applied
// on the desk's thread, in the order they came, between the desk's own actions.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "document/Desk.h"
#include "model/Matches.h"

namespace tressil {

class CTressilDoc;

enum class DeskActionKind : std::uint8_t {
  Arrival,         // `slot` ticked in, or out
  Launch,          // on `court`, or on the planned court when it is empty
  LaunchForSheet,  // "Autre court ...": stamped before the match sheet opens
  CancelLaunch,
  MatchSheet,      // the match sheet validated with `sheet`
  Result,          // `result` entered on the match as it stands
  Postpone,        // postponed, or back in the day when `on` is false
  Note,            // the match's note becomes `text`
  Pay,             // `pay` for `player`
  PlayerSheet,     // the player sheet of `player` validated with `pages`
  Call,            // called to `court`, or to the planned court when it is empty
};

// A result as typed at the command line: what is not given stays as stored.
struct ResultValues {
  int winner = 0;  // 0 none, 1 or 2 the side
  std::optional<std::string> score;
  bool wo = false;
  bool ab = false;
  bool vd = false;
  bool told = false;  // the winner was told of his next match
};

struct PaymentValues {
  std::optional<float> cash;
  std::optional<float> cheque;
  std::optional<bool> certificate;
};

struct PlayerSheetPage {
  std::int16_t player = -1;
  PlayerSheetValues values;
};

struct DeskAction {
  DeskActionKind kind = DeskActionKind::Note;
  MatchKey match;            // every kind but Pay and PlayerSheet
  std::int16_t player = -1;  // Pay, PlayerSheet
  int slot = 0;              // Arrival: 1 or 2
  std::string court;         // Launch, Call
  std::string text;          // Note
  bool on = true;            // Postpone
  MatchSheetValues sheet;    // MatchSheet
  ResultValues result;       // Result
  PaymentValues pay;         // Pay
  std::vector<PlayerSheetPage> pages;  // PlayerSheet: the sheet's player first
  // The board version its author saw, when it comes from outside the desk (its change is
  // then told as the network's).
  std::optional<std::uint64_t> boardVersion;
};

enum class DeskRefusal : std::uint8_t {
  None,
  UnknownMatch,
  UnknownPlayer,
  EmptySlot,
  Started,
  UnknownCourt,
  Closed,
  NotArrived,
  AlreadyLaunched,
  NotInProgress,
  BadWinner,
  PlayersUnknown,
  ResultWithoutWinner,
  ToldWithoutWinner,
  OutcomesExclusive,
  BadScore,
  ScoreTooLong,
  WalkOverScore,
  NoNextMatch,
  NegativeAmount,
  TeamCertificate,
  AmountTooLarge,  // a sum paid beyond what the file keeps to the cent
  Cancelled,  // the day went before a posted action's turn came
  NoCourt,       // a call with no court given and none planned
  CalledThrice,  // a call after the last one there is
};

struct DeskOutcome {
  DeskRefusal refusal = DeskRefusal::None;
  std::string reason;  // French, for the desk or the command line; "" when done
  bool Done() const { return refusal == DeskRefusal::None; }
};

// The action checked against the day as it stands; nothing changed.
DeskOutcome CheckDeskAction(const CTressilDoc& doc, const DeskAction& action);
// Checked, then done as one step of the history (named as its kind says) and the document
// marked modified, which tells its listeners. Desk's thread only.
DeskOutcome ApplyDeskAction(CTressilDoc& doc, const DeskAction& action);

// Actions posted from any thread, applied on the desk's thread in the order posted.
class CDeskQueue {
 public:
  // Called on the desk's thread with what became of the action.
  using Done = std::function<void(const DeskOutcome&)>;

  CDeskQueue() = default;
  CDeskQueue(const CDeskQueue&) = delete;
  CDeskQueue& operator=(const CDeskQueue&) = delete;
  ~CDeskQueue();

  // Desk's thread: the actions are for that document's day as it is when they are posted.
  // While a day is being replaced nothing is applied, and what was posted before the new
  // day came in (import, open, old day, new day, demo, recovery) is refused (Cancelled,
  // "la journée a changé") without touching it. The document may go before the queue.
  void FollowDays(CTressilDoc& doc);

  // The desk's thread is woken through `wake` (which may be called from any thread) to
  // call Pump; it is called once per batch, when the first action of it is posted.
  void SetWakeUp(std::function<void()> wake);
  // Any thread.
  void Post(DeskAction action, Done done = {});
  // Desk's thread: applies every action posted so far, in order. Returns how many.
  std::size_t Pump(CTressilDoc& doc);
  // Desk's thread, when the day it was posted for is gone: each waiting action is refused
  // (Cancelled) without touching a day.
  std::size_t Cancel();
  std::size_t Waiting() const;

 private:
  struct Entry {
    DeskAction action;
    Done done;
  };
  std::deque<Entry> Take();
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;
  std::function<void()> wake_;
  // The document followed; its listener stays with it, and only acts while this lives.
  const CTressilDoc* followed_ = nullptr;
  std::shared_ptr<CDeskQueue*> self_;
};

}  // namespace tressil
