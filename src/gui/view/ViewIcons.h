#pragma once
// The icons drawn in the planning: one pixmap per icon and size, rendered once.
#include <QIcon>
#include <QPixmap>
#include <QPoint>

class QPainter;

namespace tressil {

constexpr int kIconNote = 143;        // the match carries a note
constexpr int kIconNonPrevenu = 167;  // the player was not told of this match
constexpr int kIconEnCours = 208;     // match in progress
constexpr int kIconEntrant = 255;     // the player enters the draw with this match

// Side of the square an icon is drawn in: the in-progress icon is a full 32-pixel icon,
// the small marks sit in a 16-pixel square so they stay inside their half-box.
int ViewIconSize(int id);
// The icon's pixmap at that size; a null pixmap when the program has no such icon.
QPixmap ViewIconPixmap(int id, int size);
// Draws the icon with its top-left corner at `at`.
void DrawViewIcon(QPainter& p, int id, QPoint at);
// The icon as a QIcon (status bar); a null icon when there is none.
QIcon ViewIcon(int id);

}  // namespace tressil
