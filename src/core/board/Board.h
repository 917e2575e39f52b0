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

// One published state of the board, never changed once built.
struct BoardSnapshot {
  std::uint64_t version = 0;
  std::string json;  // UTF-8, format "v": 2 (docs/board.md)
};

// The board of the day as JSON. `version` grows with every change of the day; `now` is the
// clock time written in the header.
std::string BuildBoardJson(const CTournoi& tournoi, const CMatches& matches,
                           const CJoueurs& joueurs, std::uint64_t version, const LocalTime& now);
std::shared_ptr<const BoardSnapshot> BuildBoardSnapshot(const CTournoi& tournoi,
                                                        const CMatches& matches,
                                                        const CJoueurs& joueurs,
                                                        std::uint64_t version,
                                                        const LocalTime& now);
std::shared_ptr<const BoardSnapshot> BuildBoardSnapshot(const CTressilDoc& doc,
                                                        std::uint64_t version,
                                                        const LocalTime& now);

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
                                               const CJoueurs& joueurs);
  std::shared_ptr<const BoardSnapshot> Latest() const;

 private:
  mutable std::mutex mutex_;
  std::uint64_t version_ = 0;
  std::shared_ptr<const BoardSnapshot> latest_;
};

}  // namespace tressil
