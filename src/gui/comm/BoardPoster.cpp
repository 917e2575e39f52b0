/*
 * Lays out the entrance poster from top to bottom with a running y. Each text line is shrunk until
 * it fits the width, then drawn centred, and y moves down by 1.3 times its height. The QR code
 * takes whatever square is left between the title block and a reserve kept for the lines below it.
 * The day-code lines come last, and only when a day code is given. PrintBoardPoster gives
 * PaintBoardPoster the printer's paintable rectangle, moved so it starts at the origin.
 */
#include "comm/BoardPoster.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>


namespace tressil {

namespace {

// The largest point size, at most `maxPoints`, at which the text fits the width.
QFont Fitted(QPainter& painter, QFont font, const QString& text, qreal width, qreal maxPoints) {
  // Steps down 2 points at a time and stops at the first size that fits. When nothing above 6
  // points fits, the font keeps the last size tried: a maxPoints of 22 tries 22, 20, … 8, and the
  // text may then still be wider than the width at 8 points.
  for (qreal size = maxPoints; size > 6; size -= 2) {
    font.setPointSizeF(size);
    if (QFontMetricsF(font, painter.device()).horizontalAdvance(text) <= width) break;
  }
  return font;
}

}  // namespace

void PaintBoardPoster(QPainter& painter, const QRectF& page, const QString& tournament,
                      const QString& address, const QString& dayCode, const QImage& code) {
  const qreal margin = page.width() * 0.08;
  const QRectF area = page.adjusted(margin, margin, -margin, -margin);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  painter.setPen(Qt::black);
  qreal y = area.top();

  // Each line gets its own fitted copy of the base font, so one long line never shrinks the
  // others.
  auto line = [&](const QString& text, qreal maxPoints, bool bold) {
    QFont f = font;
    f.setBold(bold);
    f = Fitted(painter, f, text, area.width(), maxPoints);
    painter.setFont(f);
    const qreal height = QFontMetricsF(f, painter.device()).height();
    painter.drawText(QRectF(area.left(), y, area.width(), height), Qt::AlignHCenter, text);
    y += height * 1.3;
  };
  line(QCoreApplication::translate("CBoardPoster", "Tableau des courts"), 54, true);
  if (!tournament.isEmpty()) line(tournament, 28, false);
  line(QCoreApplication::translate("CBoardPoster", "Qui joue où, et quand : sur votre téléphone"),
       22, false);
  y += area.height() * 0.02;

  // The code's side is 70% of the width, or less when that would leave under 20% of the area's
  // height for the address and the lines after it. The side is zero or negative when the text
  // above already reaches that reserve, and then no code is drawn.
  const qreal side = std::min(area.width() * 0.7, area.bottom() - y - area.height() * 0.2);
  if (!code.isNull() && side > 0) {
    painter.drawImage(QRectF(area.center().x() - side / 2, y, side, side), code);
    y += side + area.height() * 0.03;
  }
  line(address, 40, true);
  line(QCoreApplication::translate("CBoardPoster",
                                   "Sur le Wi-Fi du club, scannez le code ou tapez l'adresse."),
       18, false);
  if (dayCode.isEmpty()) return;
  y += area.height() * 0.02;
  line(QCoreApplication::translate("CBoardPoster", "Code du jour : %1").arg(dayCode), 36, true);
  line(QCoreApplication::translate(
           "CBoardPoster", "Arrivé ? Scannez le code, choisissez votre nom et tapez le code du jour."),
       18, false);
}

bool PrintBoardPoster(QPrinter& printer, const QString& tournament, const QString& address,
                      const QString& dayCode, const QImage& code) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // On a printer the painter draws relative to the paintable area, so that area's rectangle is
  // shifted to start at (0,0) before it is used as the page.
  PaintBoardPoster(painter, printer.pageLayout().paintRectPixels(printer.resolution()).translated(
                                -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()),
                   tournament, address, dayCode, code);
  return painter.end();
}

}  // namespace tressil
