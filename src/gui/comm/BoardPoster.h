#pragma once
// The court board's poster for the club entrance: one A4 page with a title, the address
// phones open in large type and its QR code; when players may check in from the page, the
// code of the day they type there (the QR code then opens the page on "Je suis arrivé").
#include <QImage>
#include <QString>

class QPainter;
class QPrinter;
class QRectF;

namespace tressil {

// Draws the poster in `page` (device coordinates of the painter); `code` is the QR code
// (none drawn when null); `dayCode` the code of the day, "" when check-in is off.
void PaintBoardPoster(QPainter& painter, const QRectF& page, const QString& tournament,
                      const QString& address, const QString& dayCode, const QImage& code);
// One page on the printer; false when the printer could not be started.
bool PrintBoardPoster(QPrinter& printer, const QString& tournament, const QString& address,
                      const QString& dayCode, const QImage& code);

}  // namespace tressil
