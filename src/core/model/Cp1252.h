#pragma once
// Files written for Plandor and our own XML files hold Windows-1252 bytes; the program works
// in UTF-8. These two functions are the only place where the two meet.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tressil {

// Windows-1252 bytes to UTF-8. The five bytes Windows-1252 leaves undefined map to the C1
// control of the same number, so nothing is ever lost on the way in.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character Windows-1252 lacks becomes '?'; a byte that starts no
// well-formed UTF-8 character (Utf8.h) is taken as a Windows-1252 byte as it stands.
std::string Utf8ToCp1252(std::string_view text);

// Whether the text is plain ASCII, the same bytes in both encodings. Inline: it runs on
// every tag name searched and every text archived.
inline bool IsAscii(std::string_view text) {
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    seen |= word;
  }
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  return (seen & 0x8080808080808080ull) == 0;
}

}  // namespace tressil
