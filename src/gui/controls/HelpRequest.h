#pragma once
// F1 in a dialog asks for a help context number; the application decides how to show it.
#include <functional>

class QKeyEvent;

namespace tressil {

using HelpHandler = std::function<void(int context)>;

// Installs the process-wide handler (nullptr removes it).
void SetHelpHandler(HelpHandler handler);
// Shows the topic of a context number; false when no handler is installed.
bool RequestHelp(int context);

// F1 without a modifier, the help key of every window.
bool IsHelpKey(const QKeyEvent* event);
// For a dialog's keyPressEvent: F1 asks for the context and is accepted (true); any other
// key is left to the dialog (false).
bool HandleHelpKey(QKeyEvent* event, int context);

}  // namespace tressil
