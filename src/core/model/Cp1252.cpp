#include "Cp1252.h"

#include <cstdint>
#include <cstring>

#include "text/Utf8.h"

namespace tressil {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp && cp != 0) return 0x80 + i;
  }
  if (cp >= 0x80 && cp < 0xA0) return static_cast<int>(cp);  // the undefined bytes, back
  return -1;
}

// Length of the run of ASCII bytes at the start of text, which both encodings share.
// Eight bytes at a time: most texts are ASCII to the end.
size_t AsciiRun(std::string_view text) {
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080ull) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  size_t i = AsciiRun(bytes);
  if (i == bytes.size()) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  out.append(bytes.data(), i);
  for (; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0xA0) {
      char32_t cp = kHigh[c - 0x80];
      AppendUtf8(out, cp ? cp : c);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  size_t i = AsciiRun(text);
  const size_t n = text.size();
  if (i == n) return std::string(text);
  std::string out;
  out.reserve(n);
  out.append(text.data(), i);
  while (i < n) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const Utf8Char ch = Utf8At(text, i);
    if (ch.length == 0) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const int b = ToCp1252(ch.cp);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += ch.length;
  }
  return out;
}

}  // namespace tressil
