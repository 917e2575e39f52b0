#pragma once
// The board drawn as HTML from its JSON snapshot, as the page's script draws it
// (res/board/board.js): for a browser without script and for the first paint. Built by the
// server's threads on the first request for a snapshot, never by the desk.
#include <string>

namespace tressil {

// "" when the JSON cannot be read.
std::string RenderBoardHtml(const std::string& json);

}  // namespace tressil
