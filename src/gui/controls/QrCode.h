#pragma once
// QR codes (libqrencode) as images, for the court board's address.
#include <QImage>
#include <QString>

namespace tressil {

// Black modules on white, `module` pixels each, with the standard quiet zone of four
// modules. A null image when the text cannot be encoded.
QImage QrCodeImage(const QString& text, int module);

}  // namespace tressil
