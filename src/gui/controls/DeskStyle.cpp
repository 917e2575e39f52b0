#include "controls/DeskStyle.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "controls/Icons.h"

namespace tressil {

QIcon CDeskStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                               const QWidget* widget) const {
  const bool moreButton = icon == SP_ToolBarHorizontalExtensionButton ||
                          icon == SP_ToolBarVerticalExtensionButton;
  if (!moreButton) return QProxyStyle::standardIcon(icon, option, widget);
  // The option is not kept for later: what it would add (the layout's direction) the widget
  // tells as well.
  return IconWhenDrawn([icon, base = QPointer<QStyle>(baseStyle()),
                        widget = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
    return base ? base->standardIcon(icon, nullptr, widget.data()) : QIcon();
  });
}

void CDeskStyle::Install() {
  if (!qobject_cast<CDeskStyle*>(QApplication::style())) QApplication::setStyle(new CDeskStyle);
}

}  // namespace tressil
