/*
 * Encodes bytes as Base64 in one pass, three input bytes to four characters, adding line breaks as
 * it goes and padding the last partial group.
 */
#include "Base64.h"

namespace tressil {

std::string EncodeBase64(std::string_view bytes) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t n = bytes.size();
  const size_t quads = (n + 2) / 3 * 4;
  std::string out;
  // Room for 4 characters per started group, a CR LF per full line and the final CR LF. For
  // example, 57 bytes give quads = 76, plus 2 and 2, so 80, which is exactly 76 characters and two
  // CR LF.
  out.reserve(quads + 2 * (quads / 76) + 2);

  auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  size_t i = 0;
  int lineLength = 0;
  for (; i + 3 <= n; i += 3) {
    // Packs the group into 24 bits; each 6-bit slice, from the top down, picks one letter of the
    // alphabet.
    const unsigned v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
    lineLength += 4;
    if (lineLength == 76) {
      out += "\r\n";
      lineLength = 0;
    }
  }
  if (n - i == 1) {
    const unsigned v = at(i) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (n - i == 2) {
    const unsigned v = (at(i) << 16) | (at(i + 1) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  out += "\r\n";
  return out;
}

}  // namespace tressil
