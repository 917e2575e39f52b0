#pragma once
// The desk's history of the open day: one step per desk action, undone and redone as a
// whole (the model of QUndoStack: a step with a text, undo, redo).
//
// The history keeps the day as it stands after the last step, cut into records: the header,
// each match, each player and the waiting list, each in its archive form (texts kept as
// UTF-8, so nothing is lost to Windows-1252), the calls to court and the players' proposals
// waiting for the desk. A step holds only the records that differ
// between the day before and after it, both ways; undo and redo load those records back
// into the very objects of the day (a match found by its key), so the view's pointers stay
// good. A desk action of one
// match and one player costs a few hundred bytes; the copy of the whole day is kept once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "document/DayChange.h"
#include "model/Matches.h"

namespace tressil {

class CTressilDoc;

class CDeskHistory {
 public:
  // Steps kept; the oldest go first. The bytes held by steps are capped too, so that a
  // step that touches the whole day cannot fill the memory.
  static constexpr std::size_t kMaxSteps = 500;
  static constexpr std::size_t kMaxStepBytes = std::size_t{40} << 20;

  // Steps forgotten; the next Rebase takes the day as it is.
  void Clear();
  // Takes the day as it stands as the state after the last step, without a step: a
  // change that is no desk action (loading, the layout of overlapping matches) is not
  // undone. Steps are kept, unless the day no longer has their matches and players.
  void Rebase(CTressilDoc& doc);
  // The desk action just made becomes a step named `label`, with the records that differ
  // from the state after the last step. Redo steps go. False when nothing differed.
  bool Commit(CTressilDoc& doc, const std::string& label);
  // The players' proposals as they stand become part of the state after the last step: they
  // came or were refused by no desk action, and no undo takes that back. A step holds only
  // the proposals it took out of the list (a confirmation) or put in, and its undo puts
  // back (takes out) just those, whatever came or went since.
  void FollowProposals(const CTressilDoc& doc);

  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ < steps_.size(); }
  // Names of the step undo and redo would act on; "" when there is none.
  std::string UndoText() const;
  std::string RedoText() const;
  // The day put back as before (after) the step. False when there is none. The caller
  // marks the day modified; `what` (when given) receives what the step touched.
  bool Undo(CTressilDoc& doc, DayChange* what = nullptr);
  bool Redo(CTressilDoc& doc, DayChange* what = nullptr);

  std::size_t StepCount() const { return steps_.size(); }
  std::size_t Index() const { return index_; }
  // Bytes held by the steps, and by the copy of the day.
  std::size_t StepBytes() const { return stepBytes_; }
  std::size_t BaselineBytes() const { return baseline_.size(); }

 private:
  enum class Kind : std::uint8_t { Header, Match, Player, Waiting, DeskData, Proposals };
  struct Record {
    Kind kind;
    std::uint32_t index;  // of the match or player
    MatchKey key;         // of the match: what undo and redo find it by
    std::string before;
    std::string after;
  };
  struct Step {
    std::string label;
    std::vector<Record> records;
    std::size_t bytes = 0;
  };
  // The day's image and where each record ends in it: header, matches, players, waiting
  // list, the calls and the proposals, in that order.
  struct Image {
    std::string bytes;
    std::vector<std::size_t> ends;
    std::size_t matches = 0;
    std::size_t players = 0;
  };

  // `expected`: about how many bytes it will take (the last image's), reserved at once.
  static Image Store(CTressilDoc& doc, std::size_t expected = 0);
  static bool Load(CTressilDoc& doc, const Record& record, bool after);
  void Apply(CTressilDoc& doc, const Step& step, bool after, DayChange* what);
  void DropOldest();

  bool hasBaseline_ = false;
  std::string baseline_;
  std::vector<std::size_t> ends_;
  std::size_t matches_ = 0;
  std::size_t players_ = 0;
  std::vector<Step> steps_;
  std::size_t index_ = 0;  // steps before it are done, from it on undone
  std::size_t stepBytes_ = 0;
};

}  // namespace tressil
