// Commands that need big libraries run in programs of their own, so that loading those
// libraries slows no other command of tressil-cli: print and printers in tressil-cli-print
// (Qt, CUPS), board in tressil-cli-board (libmicrohttpd with GnuTLS and its crypto chain).
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "CliCommon.h"
#include "Commands.h"
#include "ReportCommand.h"
#include "model/FileUtil.h"

namespace tressil::cli {
namespace {

// Beside tressil-cli in the build, in the program's folder once installed.
std::string FindHelper(const char* name) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path dir = self.parent_path();
  for (const auto& candidate :
       {dir / name, dir / TRESSIL_HELPER_FROM_BIN / name}) {
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

// `missing` says what is not installed when the helper is not found.
int RunHelper(const char* name, const char* missing, const char* command, const Args& args) {
  const std::string helper = FindHelper(name);
  if (helper.empty()) return Fail(std::string(missing) + " (" + name + " introuvable)");
  std::vector<std::string> words{helper, command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  ::execv(helper.c_str(), argv.data());
  return Fail(helper + " ne peut pas être lancé : " + SystemReason(errno));
}

}  // namespace

#ifdef TRESSIL_PRINT
constexpr const char* kPrintHelper = "tressil-cli-print";
constexpr const char* kNoPrint = "l'impression n'est pas installée";
int RunPrint(const Args& args) { return RunHelper(kPrintHelper, kNoPrint, "print", args); }
int RunPrinters(const Args& args) { return RunHelper(kPrintHelper, kNoPrint, "printers", args); }
#endif
int RunReport(const Args& args) {
  if (!WantsReportPdf(args)) return ReportDay(args, nullptr);
#ifdef TRESSIL_PRINT
  return RunHelper(kPrintHelper, kNoPrint, "report", args);
#else
  return Fail("le PDF du bilan n'est pas installé");
#endif
}
int RunBoard(const Args& args) {
  return RunHelper("tressil-cli-board", "le tableau des courts n'est pas installé", "board",
                   args);
}

}  // namespace tressil::cli
