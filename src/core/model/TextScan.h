#pragma once
// Reading "12/07/2010", "10:30" or "0.9.9.9.3" the way sscanf("%d/%d/%d") does: each field
// skips leading blanks and takes a sign and at least one digit; fields are separated by
// exactly `sep`. Values saturate instead of overflowing.
#include <cstdint>
#include <string_view>

namespace tressil {

// Reads up to `max` fields into out[]; returns how many were read.
inline int ScanInts(std::string_view text, char sep, std::int64_t* out, int max) {
  constexpr std::int64_t kCap = std::int64_t{1} << 40;
  std::size_t i = 0;
  int count = 0;
  while (count < max) {
    if (count > 0) {
      if (i >= text.size() || text[i] != sep) break;
      ++i;
    }
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9') break;
    std::int64_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (v < kCap) v = v * 10 + (text[i] - '0');
      ++i;
    }
    out[count++] = neg ? -v : v;
  }
  return count;
}

}  // namespace tressil
