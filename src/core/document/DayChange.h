#pragma once
// What the day tells its viewers: that it is about to be replaced, and after every change,
// what changed and where the change came from.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Matches.h"

namespace tressil {

class CTressilDoc;

// Where a change of the day came from.
enum class ChangeOrigin : std::uint8_t {
  Desk,     // an action of this desk (the view, the sheets, tressil-cli)
  History,  // undo or redo
  File,     // a day read, imported, restored or emptied
  Network,  // an action posted by the board's clients
};

// What a change of the day touched, as told to the document's listeners.
struct DayChange {
  ChangeOrigin origin = ChangeOrigin::Desk;
  // Replaced by another day (new, open, old day, import, demo, recovery): what pointed into
  // the old one was dropped at "about to replace"; the day is to be laid out anew.
  bool replaced = false;
  // Changed throughout (the header, or too much to name): the lists below say nothing.
  bool wholeDay = false;
  std::vector<MatchKey> matches;      // the matches changed
  std::vector<std::int16_t> players;  // the players changed, by id
  bool waitingList = false;           // the waiting list may be in another order
  // Whether the match with that key may have changed.
  bool Touches(const MatchKey& key) const;
};

// A viewer of the day. `aboutToReplace` comes before the day it shows is freed: every
// pointer into it, every selection, goes there. `changed` comes after every change, once the
// whole change is made.
struct DayListener {
  std::function<void(const CTressilDoc&)> aboutToReplace;
  std::function<void(const CTressilDoc&, const DayChange&)> changed;
};
using DayListenerId = std::uint64_t;

}  // namespace tressil
