#pragma once
// The page's files (res/board), built into the program by cmake/EmbedFiles.cmake.
namespace tressil {
extern const char kBoardPageHtml[];
extern const char kBoardPageCss[];
extern const char kBoardPageJs[];
}  // namespace tressil
