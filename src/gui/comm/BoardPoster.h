#pragma once
// The court board's poster for the club entrance: one A4 page with a title, the address
// phones open in large type and its QR code.
#include <QImage>
#include <QString>

class QPainter;
class QPrinter;
class QRectF;

namespace tressil {

// Draws the poster in `page` (device coordinates of the painter); `code` is the address's
// QR code (none drawn when null).
void PaintBoardPoster(QPainter& painter, const QRectF& page, const QString& tournament,
                      const QString& address, const QImage& code);
// One page on the printer; false when the printer could not be started.
bool PrintBoardPoster(QPrinter& printer, const QString& tournament, const QString& address,
                      const QImage& code);

}  // namespace tressil
