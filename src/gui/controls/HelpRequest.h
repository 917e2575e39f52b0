#pragma once
// F1 in a dialog asks for a help context number; the application decides how to show it.
#include <functional>

namespace tressil {

using HelpHandler = std::function<void(int context)>;

// Installs the process-wide handler (nullptr removes it).
void SetHelpHandler(HelpHandler handler);
// Shows the topic of a context number; false when no handler is installed.
bool RequestHelp(int context);

}  // namespace tressil
