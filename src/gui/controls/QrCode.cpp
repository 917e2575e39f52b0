/*
 * Draws a QR code for a text into an image, black modules on white with a four-module quiet zone.
 */
#include "controls/QrCode.h"

#include <qrencode.h>

#include <QPainter>

namespace tressil {

QImage QrCodeImage(const QString& text, int module) {
  const QByteArray bytes = text.toUtf8();
  // Version 0 lets the library choose the smallest version that fits, at level M, in 8-bit mode.
  QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (!code) return {};
  constexpr int kQuiet = 4;
  // E.g. a 21-module code at 4 pixels each gives (21 + 2 * 4) * 4 = 116 pixels a side.
  const int side = (code->width + 2 * kQuiet) * module;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // Only the lowest bit of each byte marks a dark module; the other bits are ignored.
      if (code->data[y * code->width + x] & 1)
        painter.fillRect((x + kQuiet) * module, (y + kQuiet) * module, module, module, Qt::black);
    }
  }
  painter.end();
  QRcode_free(code);
  return image;
}

}  // namespace tressil
