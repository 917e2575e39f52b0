// print and printers run in a program of their own, tressil-cli-print: drawing the sheet
// needs Qt and CUPS, whose loading would slow every other command of tressil-cli.
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "CliCommon.h"
#include "Commands.h"
#include "model/FileUtil.h"

namespace tressil::cli {
namespace {

constexpr const char* kHelperName = "tressil-cli-print";

// Beside tressil-cli in the build, in the program's folder once installed.
std::string FindHelper() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const std::filesystem::path dir = self.parent_path();
  for (const auto& candidate :
       {dir / kHelperName, dir / TRESSIL_PRINT_HELPER_FROM_BIN / kHelperName}) {
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

int RunHelper(const char* command, const Args& args) {
  const std::string helper = FindHelper();
  if (helper.empty())
    return Fail(std::string("l'impression n'est pas installée (") + kHelperName + " introuvable)");
  std::vector<std::string> words{helper, command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  ::execv(helper.c_str(), argv.data());
  return Fail(helper + " ne peut pas être lancé : " + SystemReason(errno));
}

}  // namespace

int RunPrint(const Args& args) { return RunHelper("print", args); }
int RunPrinters(const Args& args) { return RunHelper("printers", args); }

}  // namespace tressil::cli
