#pragma once
// The program's icons by resource id: our own SVGs under :/icons, or the desktop theme's
// icon for commands that have a standard freedesktop name.
#include <QIcon>
#include <QString>

#include <functional>

namespace tressil {

// The icon for a resource or command id; a null icon when the program has none.
QIcon TressilIcon(int id);
// An icon made by `make` when it is first drawn or measured, for icons whose making would
// hold up the window's first sight. Never null: for icons known to exist.
QIcon IconWhenDrawn(std::function<QIcon()> make);
// Our own artwork only, never the theme's (drawing code wants a fixed look).
QIcon TressilOwnIcon(int id);
// The freedesktop name used for a command id, "" when it has none.
QString ThemeIconName(int id);
// Registers the program's Qt resources once (the library is static, so nothing else does
// it for code that runs before the application object exists, such as tests).
void EnsureTressilResources();
// The resource path of our SVG for an id (":/icons/<id>.svg").
QString IconResourcePath(int id);

}  // namespace tressil
