/*
 * Decodes, checks and encodes UTF-8 one character at a time. Utf8At reads and checks the character
 * that starts at a byte offset. IsValidUtf8 walks a text by the lengths Utf8At returns, and
 * AppendUtf8 writes a code point as bytes.
 */
#include "text/Utf8.h"

namespace tressil {

Utf8Char Utf8At(std::string_view text, std::size_t i) {
  if (i >= text.size()) return {};
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return {c, 1};
  std::size_t n = 0;
  // The second byte's range shuts out overlong forms, surrogates and what lies past U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  char32_t cp = 0;
  // C0 and C1 could only start overlong two-byte forms, so the lead range begins at C2. For
  // example, C3 A9 gives cp 3, then (3 << 6) | 0x29 = U+00E9.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return {};
  }
  // i is below the size here, so the subtraction cannot wrap; a character cut short by the end
  // gives length 0.
  if (n > text.size() - i) return {};
  if (b(i + 1) < lo || b(i + 1) > hi) return {};
  for (std::size_t k = 1; k < n; ++k) {
    // The second byte was already held to lo..hi above; the later bytes need only be continuation
    // bytes.
    if (k > 1 && (b(i + k) < 0x80 || b(i + k) > 0xBF)) return {};
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  return {cp, n};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = Utf8At(text, i).length;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace tressil
