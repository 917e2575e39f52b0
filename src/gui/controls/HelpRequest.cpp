/*
 * Keeps one process-wide help handler, to which the F1 handling passes its context number.
 */
#include "HelpRequest.h"

#include <QKeyEvent>

namespace tressil {
namespace {
HelpHandler& Handler() {
  // A function-local static, built on first use, so it exists before any SetHelpHandler call.
  static HelpHandler handler;
  return handler;
}
}  // namespace

void SetHelpHandler(HelpHandler handler) { Handler() = std::move(handler); }

bool RequestHelp(int context) {
  // An empty handler calls nothing.
  if (!Handler()) return false;
  Handler()(context);
  return true;
}

bool IsHelpKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier;
}

bool HandleHelpKey(QKeyEvent* event, int context) {
  if (!IsHelpKey(event)) return false;
  RequestHelp(context);
  event->accept();
  return true;
}

}  // namespace tressil
