#pragma once
// F6 and Shift+F6 move the focus from pane to pane of a window (the planning grid, the free
// courts, the messages), as in most desk programs: Tab alone would walk every control.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace tressil {

// Installs the two shortcuts on `window`. A pane hidden or disabled is passed over.
void InstallPaneCycle(QWidget* window, QList<QPointer<QWidget>> panes);

// The pane after (or before) the one holding the focus; the first when none holds it.
QWidget* NextPane(const QList<QPointer<QWidget>>& panes, bool forward);

}  // namespace tressil
