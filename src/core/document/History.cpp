/*
 * Undoes and redoes desk actions on the day by keeping a baseline image of the document cut into
 * records: header, each match, each player, the waiting list, the desk calls and the proposals,
 * with `ends_` holding each record's end offset. Commit stores a new image, compares it record by
 * record with the baseline, and keeps the records that differ, with their before and after bytes,
 * as one labelled step. Undo and Redo load one side of a step's records and then rebase. Any
 * change in the number of matches or players clears the history, since steps name players by their
 * place in the list.
 */
#include "document/History.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <exception>
#include <unordered_map>
#include <utility>

#include "document/Archive.h"
#include "document/DeskData.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {

// The lines of `before` that `after` lacks, and those of `after` that `before` lacks.
std::pair<std::string, std::string> LinesApart(const std::string& before,
                                               const std::string& after) {
  // Splits text into lines that keep their '\n' (a last line without one stays as it is), as views
  // into the text, sorted for set_difference.
  const auto lines = [](const std::string& text) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    while (from < text.size()) {
      std::size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      out.emplace_back(text.data() + from, end - from + (end < text.size() ? 1 : 0));
      from = end + 1;
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto a = lines(before);
  const auto b = lines(after);
  std::pair<std::string, std::string> apart;
  std::vector<std::string_view> only;
  // set_difference counts repeats: with "a\nb\n" before and "b\nc\n" after, the result is ("a\n",
  // "c\n").
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
  for (std::string_view l : only) apart.first += l;
  only.clear();
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(only));
  for (std::string_view l : only) apart.second += l;
  return apart;
}

}  // namespace

// Drops the baseline and every step; the next Commit only takes a baseline again.
void CDeskHistory::Clear() {
  hasBaseline_ = false;
  baseline_.clear();
  baseline_.shrink_to_fit();
  ends_.clear();
  steps_.clear();
  index_ = 0;
  stepBytes_ = 0;
}

// The image is one byte string, and `ends` gets one offset per record, matches+players+4 in all,
// which is what `records` reserves.
CDeskHistory::Image CDeskHistory::Store(CTressilDoc& doc, std::size_t expected) {
  Image image;
  CArchive ar;
  ar.KeepUtf8Texts();
  ar.Reserve(expected + expected / 8);
  const std::size_t records = doc.matches.size() + doc.joueurs.size() + 4;
  image.ends.reserve(records);
  doc.tournoi.Serialize(ar);
  ar.WriteInt16(doc.matches.duree);
  ar.WriteInt16(doc.matches.debut);
  ar.WriteInt16(doc.matches.fin);
  image.ends.push_back(ar.Bytes().size());
  std::unordered_map<const CMatch*, std::int32_t> indexOf;
  indexOf.reserve(doc.matches.size());
  for (std::size_t i = 0; i < doc.matches.size(); ++i) {
    CMatch& m = doc.matches[i];
    indexOf.emplace(&m, static_cast<std::int32_t>(i));
    m.Serialize(ar);
    image.ends.push_back(ar.Bytes().size());
  }
  for (std::size_t i = 0; i < doc.joueurs.size(); ++i) {
    doc.joueurs[i].Serialize(ar);
    image.ends.push_back(ar.Bytes().size());
  }
  // The waiting list by match index; an entry outside the list (none should be) is -1.
  const auto& waiting = doc.matches.attente.Entries();
  ar.WriteCount(waiting.size());
  for (const CMatch* m : waiting) {
    auto it = indexOf.find(m);
    // Writes the match's index, found by pointer; an index of -1 is skipped when loaded back.
    ar.WriteInt32(it == indexOf.end() ? -1 : it->second);
  }
  image.ends.push_back(ar.Bytes().size());
  image.matches = doc.matches.size();
  image.players = doc.joueurs.size();
  // On a failed archive the bytes stay empty, and callers clear the history on an empty image.
  if (ar.IsOk()) {
    image.bytes = ar.TakeBytes();
    // The calls in their file's form, as they are saved; the code of the day is no desk
    // action's, and the proposals have a record of their own.
    DeskData calls;
    calls.calls = doc.deskData.calls;
    image.bytes += DeskDataBytes(calls);
    image.ends.push_back(image.bytes.size());
    image.bytes += doc.deskData.proposals.Save();
  } else {
    image.ends.push_back(image.bytes.size());
  }
  image.ends.push_back(image.bytes.size());
  return image;
}

bool CDeskHistory::Load(CTressilDoc& doc, const Record& record, bool after) {
  // Loading desk data replaces only the calls; the code and the proposals stay as they are.
  if (record.kind == Kind::DeskData) {
    DeskData calls;
    if (!ParseDeskData(after ? record.after : record.before, calls)) return false;
    doc.deskData.calls = std::move(calls.calls);
    return true;
  }
  // Undo (after false) takes out the lines the step added and puts back the ones it removed; redo
  // does the reverse.
  if (record.kind == Kind::Proposals) {
    // What the step took out goes back in, what it put in goes: the others stay.
    doc.deskData.proposals.TakeOut(after ? record.before : record.after);
    doc.deskData.proposals.PutBack(after ? record.after : record.before);
    return true;
  }
  CArchive ar(after ? record.after : record.before);
  ar.KeepUtf8Texts();
  switch (record.kind) {
    case Kind::Header:
      doc.tournoi.Serialize(ar);
      doc.matches.duree = ar.ReadInt16();
      doc.matches.debut = ar.ReadInt16();
      doc.matches.fin = ar.ReadInt16();
      break;
    case Kind::Match: {
      // A match is found by key rather than index, and a key no longer in the day makes the load
      // fail.
      CMatch* found = doc.matches.FindByKey(record.key);
      if (!found) return false;
      CMatch& m = *found;
      // What the view and the checks hold on the match is no part of the day.
      const bool flags[] = {m.bSelection,       m.bSelection1,    m.bSelection2,
                            m.bAlerteLancement, m.bAlerteRetard1, m.bAlerteRetard2};
      m.Serialize(ar);
      m.bSelection = flags[0];
      m.bSelection1 = flags[1];
      m.bSelection2 = flags[2];
      m.bAlerteLancement = flags[3];
      m.bAlerteRetard1 = flags[4];
      m.bAlerteRetard2 = flags[5];
      break;
    }
    // Players are addressed by index, which holds because Undo and Redo first check that the
    // counts have not changed.
    case Kind::Player:
      doc.joueurs[record.index].Serialize(ar);
      break;
    case Kind::Waiting: {
      auto& waiting = doc.matches.attente;
      waiting.RemoveAll();
      // The entry count is read with 4 as its argument, and loading stops at the first read the
      // archive fails.
      const std::uint32_t n = ar.ReadCount(4);
      for (std::uint32_t i = 0; i < n && ar.IsOk(); ++i) {
        const std::int32_t at = ar.ReadInt32();
        if (at >= 0 && static_cast<std::size_t>(at) < doc.matches.size())
          waiting.Append(&doc.matches[static_cast<std::size_t>(at)]);
      }
      break;
    }
    case Kind::DeskData:
    case Kind::Proposals:
      break;
  }
  return ar.IsOk();
}

// Store can throw; the history is then dropped rather than kept against a baseline it cannot
// renew.
void CDeskHistory::Rebase(CTressilDoc& doc) {
  Image image;
  try {
    image = Store(doc, baseline_.size());
  } catch (const std::exception&) {  // out of memory: the history cannot follow
    Clear();
    return;
  }
  if (image.bytes.empty()) {
    Clear();
    return;
  }
  // Steps name matches and players by their place in the lists.
  if (hasBaseline_ && (image.matches != matches_ || image.players != players_)) Clear();
  hasBaseline_ = true;
  baseline_ = std::move(image.bytes);
  ends_ = std::move(image.ends);
  matches_ = image.matches;
  players_ = image.players;
}

// The first commit only takes the baseline, and returns false because there is no step to record.
bool CDeskHistory::Commit(CTressilDoc& doc, const std::string& label) {
  if (!hasBaseline_) {
    Rebase(doc);
    return false;
  }
  Image image;
  try {
    image = Store(doc, baseline_.size());
  } catch (const std::exception&) {
    Clear();
    return false;
  }
  // Equal counts here also mean equal record counts, so `ends_` and `image.ends` line up below.
  if (image.bytes.empty() || image.matches != matches_ || image.players != players_) {
    Clear();
    Rebase(doc);
    return false;
  }

  Step step;
  step.label = label;
  std::size_t oldStart = 0;
  std::size_t newStart = 0;
  for (std::size_t r = 0; r < image.ends.size(); ++r) {
    const std::size_t oldLength = ends_[r] - oldStart;
    const std::size_t newLength = image.ends[r] - newStart;
    // A record is kept when its length or bytes differ from the baseline's.
    if (oldLength != newLength ||
        std::memcmp(baseline_.data() + oldStart, image.bytes.data() + newStart, oldLength) != 0) {
      Record record;
      // Places map to kinds: with 2 matches and 3 players, 0 is the header, 1–2 matches, 3–5
      // players, 6 the waiting list, 7 the calls and 8 the proposals.
      if (r == 0) {
        record.kind = Kind::Header;
        record.index = 0;
      } else if (r <= matches_) {
        record.kind = Kind::Match;
        record.index = static_cast<std::uint32_t>(r - 1);
        record.key = doc.matches.KeyOf(doc.matches[record.index]);
      } else if (r <= matches_ + players_) {
        record.kind = Kind::Player;
        record.index = static_cast<std::uint32_t>(r - 1 - matches_);
      } else if (r == matches_ + players_ + 1) {
        record.kind = Kind::Waiting;
        record.index = 0;
      } else if (r == matches_ + players_ + 2) {
        record.kind = Kind::DeskData;
        record.index = 0;
      } else {
        record.kind = Kind::Proposals;
        record.index = 0;
      }
      record.before = baseline_.substr(oldStart, oldLength);
      record.after = image.bytes.substr(newStart, newLength);
      if (record.kind == Kind::Proposals) {
        // Only the lines that differ: the step's own proposals.
        auto [gone, came] = LinesApart(record.before, record.after);
        record.before = std::move(gone);
        record.after = std::move(came);
      }
      // Estimates the step's memory from string capacities, and this drives the kMaxStepBytes
      // trim.
      step.bytes += sizeof(Record) + record.before.capacity() + record.after.capacity();
      step.records.push_back(std::move(record));
    }
    oldStart = ends_[r];
    newStart = image.ends[r];
  }
  // The baseline moves to the new image even when no record changed.
  baseline_ = std::move(image.bytes);
  ends_ = std::move(image.ends);
  if (step.records.empty()) return false;

  // A new action after undos: the undone steps cannot come back.
  while (steps_.size() > index_) {
    stepBytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
  step.bytes += sizeof(Step) + step.label.capacity();
  stepBytes_ += step.bytes;
  steps_.push_back(std::move(step));
  index_ = steps_.size();
  // Trims oldest steps until within kMaxSteps and the byte cap, but the byte cap alone never
  // removes the last step.
  while (steps_.size() > kMaxSteps || (stepBytes_ > kMaxStepBytes && steps_.size() > 1))
    DropOldest();
  return true;
}

// Replaces the proposals record of the baseline with their current form, so proposal changes made
// outside desk actions are not counted in the next step.
void CDeskHistory::FollowProposals(const CTressilDoc& doc) {
  if (!hasBaseline_ || ends_.size() < 2) return;
  const std::size_t from = ends_[ends_.size() - 2];
  baseline_.resize(from);
  baseline_ += doc.deskData.proposals.Save();
  ends_.back() = baseline_.size();
}

void CDeskHistory::DropOldest() {
  stepBytes_ -= steps_.front().bytes;
  steps_.erase(steps_.begin());
  // Keeps `index_` after the same step, now one place further forward.
  if (index_ > 0) --index_;
}

// The label of the step Undo would reverse, then of the one Redo would apply; "" when there is
// none.
std::string CDeskHistory::UndoText() const {
  return CanUndo() ? steps_[index_ - 1].label : std::string();
}

std::string CDeskHistory::RedoText() const {
  return CanRedo() ? steps_[index_].label : std::string();
}

// Loads every record of the step (the return of Load is not checked), and notes in `what` which
// parts of the day changed.
void CDeskHistory::Apply(CTressilDoc& doc, const Step& step, bool after, DayChange* what) {
  for (const Record& record : step.records) {
    Load(doc, record, after);
    if (!what) continue;
    switch (record.kind) {
      case Kind::Header:
        what->wholeDay = true;
        break;
      case Kind::Match:
        what->matches.push_back(record.key);
        break;
      case Kind::Player:
        what->players.push_back(doc.joueurs[record.index].id);
        break;
      case Kind::Waiting:
        what->waitingList = true;
        break;
      case Kind::DeskData:
        break;
      case Kind::Proposals:
        // The boxes of the proposals' matches say so.
        for (const std::string* lines : {&record.before, &record.after}) {
          CProposals touched;
          touched.Load(*lines);
          for (const Proposal& p : touched.Waiting()) what->matches.push_back(p.match);
        }
        break;
    }
  }
  // The state the next step starts from; it also takes in what changed outside the steps
  // meanwhile (the checks' certificates).
  Rebase(doc);
}

// The counts are checked against the baseline's, since a changed list would make player indexes
// point elsewhere.
bool CDeskHistory::Undo(CTressilDoc& doc, DayChange* what) {
  if (!CanUndo()) return false;
  if (doc.matches.size() != matches_ || doc.joueurs.size() != players_) {
    Clear();
    Rebase(doc);
    return false;
  }
  // `index_` moves first, because the step undone is the one just before it.
  --index_;
  Apply(doc, steps_[index_], false, what);
  return true;
}

// Applies steps_[index_] and only then advances past it, the reverse order to Undo.
bool CDeskHistory::Redo(CTressilDoc& doc, DayChange* what) {
  if (!CanRedo()) return false;
  if (doc.matches.size() != matches_ || doc.joueurs.size() != players_) {
    Clear();
    Rebase(doc);
    return false;
  }
  Apply(doc, steps_[index_], true, what);
  ++index_;
  return true;
}

}  // namespace tressil
