#pragma once
// The platform's style as it stands, but for the icons of the menu bar's and tool bars'
// "more" buttons, which are made when first drawn: those bars ask for them as they are built,
// and reading the first image file loads every image format of the system, before the
// window could show. Those buttons only show when a bar runs out of room.
#include <QProxyStyle>

namespace tressil {

class CDeskStyle : public QProxyStyle {
  Q_OBJECT
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // Puts the style on the application once; later calls leave it as it is.
  static void Install();
};

}  // namespace tressil
