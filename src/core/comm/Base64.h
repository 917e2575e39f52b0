#pragma once
// Base64 as attachments carry it: standard alphabet, 76-character lines, CR LF after every
// full line and once more at the very end.
#include <string>
#include <string_view>

namespace tressil {

// Each full group of 3 bytes gives 4 characters and counts towards the line; a line break
// follows every 76 characters of full groups. A last group of 1 or 2 bytes is padded with
// "==" or "=" and never breaks a line of its own. A CR LF always ends the text, so 0 bytes
// give "\r\n" and 57 bytes give one full line followed by an empty one.
std::string EncodeBase64(std::string_view bytes);

}  // namespace tressil
