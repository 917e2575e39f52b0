#include "HelpRequest.h"

namespace tressil {
namespace {
HelpHandler& Handler() {
  static HelpHandler handler;
  return handler;
}
}  // namespace

void SetHelpHandler(HelpHandler handler) { Handler() = std::move(handler); }

bool RequestHelp(int context) {
  if (!Handler()) return false;
  Handler()(context);
  return true;
}

}  // namespace tressil
