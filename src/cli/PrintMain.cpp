// tressil-cli-print: the print and printers commands of tressil-cli, which hands them over
// to this program so that only they load Qt and CUPS.
#include <exception>
#include <iostream>
#include <string>

#include "Commands.h"

int main(int argc, char** argv) {
  const std::string name = argc >= 2 ? argv[1] : "";
  const tressil::cli::Args args(argv + (argc >= 2 ? 2 : argc), argv + argc);
  try {
    if (name == "print") return tressil::cli::RunPrint(args);
    if (name == "printers") return tressil::cli::RunPrinters(args);
    if (name == "report") return tressil::cli::RunReportPdf(args);
  } catch (const std::exception& e) {
    std::cerr << "tressil-cli: " << e.what() << "\n";
    return 1;
  }
  std::ostream& out = name == "--help" ? std::cout : std::cerr;
  out << "usage : tressil-cli-print print|printers|report ARGUMENTS (lancé par tressil-cli print, "
         "printers et report --pdf)\n";
  return name == "--help" ? 0 : 2;
}
