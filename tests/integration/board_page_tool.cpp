// Helper of the board page's test: the page as the server sends it for a given snapshot.
//
//   board_page_tool BOARD.json PAGE.html   writes the page with the board drawn in it
#include <fstream>
#include <iostream>
#include <sstream>

#include "board/BoardHtml.h"
#include "board/BoardServer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: board_page_tool BOARD.json PAGE.html\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream json;
  json << in.rdbuf();
  const std::string html = tressil::RenderBoardHtml(json.str());
  if (html.empty()) {
    std::cerr << "not a board: " << argv[1] << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << tressil::BoardPage(&html);
  return out.good() ? 0 : 1;
}
