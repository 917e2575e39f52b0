#include "Icons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

#include <functional>
#include <utility>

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

namespace {

QIcon ResolvedIcon(int id) {
  const QIcon own = TressilOwnIcon(id);
  const QString name = ThemeIconName(id);
  if (!name.isEmpty() && QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name, own);
  return own;
}

// An icon made when first drawn or measured. Never null: made only where the icon exists.
class CDeferredIcon : public QIconEngine {
 public:
  explicit CDeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("tressil-deferred"); }
  QIconEngine* clone() const override { return new CDeferredIcon(make_); }

 private:
  const QIcon& Icon() {
    if (make_) {
      icon_ = make_();
      make_ = nullptr;
    }
    return icon_;
  }

  std::function<QIcon()> make_;
  QIcon icon_;
};

}  // namespace

QIcon IconWhenDrawn(std::function<QIcon()> make) { return QIcon(new CDeferredIcon(std::move(make))); }

QIcon TressilIcon(int id) {
  EnsureTressilResources();
  if (!QFile::exists(IconResourcePath(id))) return ResolvedIcon(id);
  // Looked up in the theme and read from its SVG when first drawn: the window's forty
  // commands then cost nothing before the day shows, and the menus' icons nothing until a
  // menu opens.
  return IconWhenDrawn([id] { return ResolvedIcon(id); });
}

}  // namespace tressil
