#pragma once
// The core's one reading of UTF-8: every text inside the program is UTF-8, and whatever
// decodes, checks or cuts it into characters goes through here, so that a text from a file
// or a phone is taken the same way everywhere.
#include <cstddef>
#include <string>
#include <string_view>

namespace tressil {

// One character read at a position: its code point and how many bytes it takes; `length`
// is 0 when the bytes there are no well-formed UTF-8 (a stray or missing continuation byte,
// an overlong form, a surrogate, beyond U+10FFFF, cut short by the end of the text).
struct Utf8Char {
  char32_t cp = 0;
  std::size_t length = 0;
};
Utf8Char Utf8At(std::string_view text, std::size_t i);

// The whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// Appends one code point in UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace tressil
