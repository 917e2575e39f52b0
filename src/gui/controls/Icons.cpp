#include "Icons.h"

#include <QFile>

static void RegisterTressilResources() { Q_INIT_RESOURCE(tressil); }

namespace tressil {

void EnsureTressilResources() {
  // The resources of a static library are registered by hand, once.
  static const bool registered = (RegisterTressilResources(), true);
  (void)registered;
}

QString IconResourcePath(int id) { return QStringLiteral(":/icons/%1.svg").arg(id); }

QString ThemeIconName(int id) {
  // Only where the standard name means exactly what the command does.
  switch (id) {
    case 57601: return QStringLiteral("document-open");
    case 57603: return QStringLiteral("document-save");
    case 57606: return QStringLiteral("document-page-setup");
    case 57607: return QStringLiteral("document-print");
    case 57609: return QStringLiteral("document-print-preview");
    case 57664: return QStringLiteral("help-about");
    case 57665: return QStringLiteral("application-exit");
    case 32771: return QStringLiteral("preferences-system");
    case 32773: return QStringLiteral("edit-clear");
    case 32784: return QStringLiteral("mail-send");
    case 32807: return QStringLiteral("system-search");
    case 32808: return QStringLiteral("help-contents");
    case 32809: return QStringLiteral("internet-web-browser");
    default: return QString();
  }
}

QIcon TressilOwnIcon(int id) {
  EnsureTressilResources();
  const QString path = IconResourcePath(id);
  if (!QFile::exists(path)) return QIcon();
  return QIcon(path);
}

QIcon TressilIcon(int id) {
  const QIcon own = TressilOwnIcon(id);
  const QString name = ThemeIconName(id);
  if (!name.isEmpty() && QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name, own);
  return own;
}

}  // namespace tressil
