// tressil-cli-board: the board command of tressil-cli, which hands it over to this program
// so that only it loads libmicrohttpd and GnuTLS.
#include <exception>
#include <iostream>
#include <string>

#include "Commands.h"

int main(int argc, char** argv) {
  const std::string name = argc >= 2 ? argv[1] : "";
  const tressil::cli::Args args(argv + (argc >= 2 ? 2 : argc), argv + argc);
  try {
    if (name == "board") return tressil::cli::RunBoard(args);
  } catch (const std::exception& e) {
    std::cerr << "tressil-cli: " << e.what() << "\n";
    return 1;
  }
  std::ostream& out = name == "--help" ? std::cout : std::cerr;
  out << "usage : tressil-cli-board board ARGUMENTS (lancé par tressil-cli board)\n";
  return name == "--help" ? 0 : 2;
}
