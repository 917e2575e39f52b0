/*
 * Finds the pane that should take the focus next and binds F6 and Shift+F6 on a window to move the
 * focus there. Panes are held as guarded pointers, so a destroyed pane reads as null and is passed
 * over like a hidden one.
 */
#include "view/PaneCycle.h"

#include <QApplication>
#include <QShortcut>

namespace tressil {

QWidget* NextPane(const QList<QPointer<QWidget>>& panes, bool forward) {
  const int n = int(panes.size());
  if (n == 0) return nullptr;
  QWidget* focus = QApplication::focusWidget();
  int at = -1;
  for (int i = 0; i < n; ++i) {
    // When panes are nested, the last one in the list that holds the focus wins.
    if (panes[i] && focus && (panes[i] == focus || panes[i]->isAncestorOf(focus))) at = i;
  }
  for (int step = 1; step <= n; ++step) {
    // With no pane focused, forward starts at index 0 and backward at n-1; otherwise the index
    // wraps, e.g. n=3, at=0 and backward gives ((0-1)%3+3)%3 = 2.
    const int i = at < 0 ? (forward ? step - 1 : n - step)
                         : ((at + (forward ? step : -step)) % n + n) % n;
    QWidget* pane = panes[i];
    if (pane && pane->isVisible() && pane->isEnabled() && pane->focusPolicy() != Qt::NoFocus)
      return pane;
  }
  return nullptr;
}

void InstallPaneCycle(QWidget* window, QList<QPointer<QWidget>> panes) {
  for (const bool forward : {true, false}) {
    // A window-wide shortcut fires whichever child has the focus; the panes list is captured by
    // value, so each shortcut keeps its own copy.
    auto* shortcut = new QShortcut(QKeySequence(forward ? Qt::Key_F6 : Qt::SHIFT | Qt::Key_F6),
                                   window, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [panes, forward] {
      if (QWidget* pane = NextPane(panes, forward)) pane->setFocus(Qt::ShortcutFocusReason);
    });
  }
}

}  // namespace tressil
