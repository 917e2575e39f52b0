#pragma once
// The court board: what is on each court, what comes next, the day's results and each
// player's next match, as published to phones and the clubhouse screen. Built from the day
// alone; only public fields go in (names, clubs, categories, times, courts, scores).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/Clock.h"

namespace tressil {

class CTournoi;
class CMatches;
class CJoueurs;
class CTressilDoc;
class CForecastKeeper;
struct DeskData;

// One published state of the board, never changed once built.
struct BoardSnapshot {
  std::uint64_t version = 0;
  std::string json;  // UTF-8, format "v": 2 (docs/board.md)
};

// Which players' writes the server of this board takes: the page offers its forms only
// then. A board sent beyond the club (or served read-only) takes none.
struct BoardWritesOpen {
  bool arrivals = false;  // POST /arrivee
  bool results = false;   // POST /resultat
};

// The board of the day as JSON. `version` grows with every change of the day; `now` is the
// clock time written in the header; `forecast` the expected start times shown (none: every
// "estime" empty); `desk` (when given) the calls to court shown; `writes` what the page may
// send.
std::string BuildBoardJson(const CTournoi& tournoi, const CMatches& matches,
                           const CJoueurs& joueurs, std::uint64_t version, const LocalTime& now,
                           const CForecastKeeper* forecast = nullptr,
                           const DeskData* desk = nullptr, BoardWritesOpen writes = {});
std::shared_ptr<const BoardSnapshot> BuildBoardSnapshot(const CTournoi& tournoi,
                                                        const CMatches& matches,
                                                        const CJoueurs& joueurs,
                                                        std::uint64_t version,
                                                        const LocalTime& now,
                                                        const CForecastKeeper* forecast = nullptr,
                                                        const DeskData* desk = nullptr,
                                                        BoardWritesOpen writes = {});
// With the document's forecast and calls.
std::shared_ptr<const BoardSnapshot> BuildBoardSnapshot(const CTressilDoc& doc,
                                                        std::uint64_t version,
                                                        const LocalTime& now,
                                                        BoardWritesOpen writes = {});

// Text escaped for HTML element content and quoted attributes; invalid UTF-8 replaced.
std::string EscapeHtml(const std::string& text);
// Text as a JSON string literal (quotes included); invalid UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, const std::string& text);

// Keeps the latest snapshot of a day and numbers them: the desk (or tressil-cli) builds one
// at each change; readers on other threads take the latest without waiting on the builder.
class CBoardPublisher {
 public:
  // Builds the next snapshot of the day and makes it the latest.
  std::shared_ptr<const BoardSnapshot> Publish(const CTressilDoc& doc);
  std::shared_ptr<const BoardSnapshot> Publish(const CTournoi& tournoi, const CMatches& matches,
                                               const CJoueurs& joueurs,
                                               const CForecastKeeper* forecast = nullptr,
                                               const DeskData* desk = nullptr);
  std::shared_ptr<const BoardSnapshot> Latest() const;
  // What the snapshots built from now on say the page may send (none by default).
  void SetWritesOpen(BoardWritesOpen writes);

 private:
  mutable std::mutex mutex_;
  std::uint64_t version_ = 0;
  BoardWritesOpen writes_;
  std::shared_ptr<const BoardSnapshot> latest_;
};

}  // namespace tressil
