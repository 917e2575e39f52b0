/*
 * Renders each icon once per size into a cached pixmap and draws it; a missing icon is cached as a
 * null pixmap and draws nothing.
 */
#include "view/ViewIcons.h"

#include <QHash>
#include <QPainter>

#include "controls/Icons.h"

namespace tressil {

int ViewIconSize(int id) { return id == kIconEnCours ? 32 : 16; }

QPixmap ViewIconPixmap(int id, int size) {
  static QHash<qint64, QPixmap> cache;
  // Id in the upper bits, size in the low 16: icon 208 at 32 gives 13631520.
  const qint64 key = (qint64(id) << 16) | size;
  auto it = cache.constFind(key);
  if (it != cache.cend()) return *it;
  QPixmap pm;
  const QIcon icon = TressilOwnIcon(id);
  if (!icon.isNull()) pm = icon.pixmap(QSize(size, size), 1.0);
  cache.insert(key, pm);
  return pm;
}

void DrawViewIcon(QPainter& p, int id, QPoint at) {
  const QPixmap pm = ViewIconPixmap(id, ViewIconSize(id));
  if (!pm.isNull()) p.drawPixmap(at, pm);
}

QIcon ViewIcon(int id) { return id > 0 ? TressilIcon(id) : QIcon(); }

}  // namespace tressil
