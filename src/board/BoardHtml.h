#pragma once
// The board drawn as HTML from its JSON snapshot, for a browser without a script and for the
// first paint. The page's script (res/board/board.js) draws the same board from the same
// JSON as it changes: the two compose each text alike (match lines in MatchLines and
// matchLines, a player's in PlayerLines and playerLines), and a real-browser test holds them
// to the same text. Built by the server's threads on the first request for a snapshot.
#include <string>

namespace tressil {

// "" when the JSON cannot be read.
std::string RenderBoardHtml(const std::string& json);

}  // namespace tressil
