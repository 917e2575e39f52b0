/*
 * Turns a CMailMessage into the text sent after DATA. BuildHeader writes the header block from the
 * sender, the To and Cc recipients, the subject, the date and the mailer name. ContentPieces
 * follows it with the body, quoted-printable and then dot-stuffed, and, when files are attached,
 * lays the message out as multipart/mixed with one base64 part per attachment between boundary
 * lines. Every header value passes through Flatten or EncodeHeaderText, so no text can start a
 * line of its own. Bcc recipients are stored and counted but never written into the header.
 */
#include "MailMessage.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "comm/Base64.h"
#include "model/FileUtil.h"

namespace tressil {
namespace {

bool IsPrintableAscii(std::string_view text) {
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    // Any byte of 0x80 or above fails, so every UTF-8 multibyte text counts as not printable.
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// A header value is one line: control characters become blanks.
std::string Flatten(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    auto c = static_cast<unsigned char>(ch);
    // Tab and DEL become blanks as well; bytes from 0x80 up are kept, so UTF-8 characters survive
    // intact.
    if (c < 0x20 || c == 0x7F) ch = ' ';
  }
  return out;
}

// RFC 5322 specials: a display name holding one of them must be quoted.
bool HasSpecials(std::string_view text) {
  // '.' is included, so a name such as J. Doe is sent quoted.
  return text.find_first_of("()<>[]:;@\\,.\"") != std::string_view::npos;
}

std::string QuoteString(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // Example: a"b\c becomes "a\"b\\c".
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  out += '"';
  return out;
}

void AppendHex(std::string& out, unsigned char c, char prefix) {
  // Example: byte 0xE9 with prefix '=' appends "=E9"; with '%' it appends "%E9".
  static const char kHex[] = "0123456789ABCDEF";
  out += prefix;
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

}  // namespace

// --- addresses ---------------------------------------------------------------------------

std::string CMailAddress::Format() const {
  if (name.empty()) return address;
  return name + " <" + address + ">";
}

std::string CMailAddress::FormatForHeader() const {
  if (name.empty()) return address;
  const std::string flat = Flatten(name);
  std::string shown;
  // A plain name containing "=?" is encoded too, because a reader would otherwise try to decode it
  // as an encoded-word.
  if (!IsPrintableAscii(flat) || flat.find("=?") != std::string::npos)
    shown = EncodeHeaderText(flat);
  else if (HasSpecials(flat))
    shown = QuoteString(flat);
  else
    shown = flat;
  return shown + " <" + address + ">";
}

bool HasControlCharacter(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // The C1 controls U+0080 to U+009F are written in UTF-8 as C2 followed by 80 to 9F.
    if (c == 0xC2 && i + 1 < text.size()) {
      auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// --- attachments -------------------------------------------------------------------------

bool CMailAttachment::LoadFile(const std::string& path) {
  name_.clear();
  fileName_.clear();
  encoded_.clear();
  // The fields were cleared above, so a failed load leaves nothing behind from an earlier file.
  if (!FileExists(path)) return false;
  auto bytes = ReadWholeFile(path);
  if (!bytes) return false;
  encoded_ = EncodeBase64(*bytes);
  // Only '/' separates components; a path without one becomes the name whole.
  const size_t slash = path.find_last_of('/');
  fileName_ = slash == std::string::npos ? path : path.substr(slash + 1);
  name_ = fileName_;
  return true;
}

// --- message -----------------------------------------------------------------------------

int CMailMessage::AddRecipient(const CMailAddress& address, int kind) {
  // The kind is checked before it indexes the three-entry array.
  if (kind < RECIPIENT_TO || kind > RECIPIENT_BCC) return -1;
  recipients_[kind].push_back(address);
  return static_cast<int>(recipients_[kind].size()) - 1;
}

int CMailMessage::RecipientCount(int kind) const {
  if (kind < RECIPIENT_TO || kind > RECIPIENT_BCC) return 0;
  return static_cast<int>(recipients_[kind].size());
}

CMailAddress CMailMessage::GetRecipient(int index, int kind) const {
  // RecipientCount gives 0 for an unknown kind, so this one test also rejects a bad kind.
  if (index < 0 || index >= RecipientCount(kind)) return {};
  return recipients_[kind][static_cast<size_t>(index)];
}

int CMailMessage::AddAttachment(const CMailAttachment* attachment) {
  // Only the pointer is stored; ContentPieces reads the attachment through it later.
  attachments_.push_back(attachment);
  return static_cast<int>(attachments_.size()) - 1;
}

bool CMailMessage::HasUnsafeAddress() const {
  // The sender is checked, then the recipients of all three kinds, Bcc included.
  if (HasControlCharacter(from.address)) return true;
  for (const auto& list : recipients_)
    for (const auto& r : list)
      if (HasControlCharacter(r.address)) return true;
  return false;
}

std::string CMailMessage::BuildHeader() const {
  return BuildHeader(Clock().Now(), LocalZoneOffsetMinutes());
}

std::string CMailMessage::BuildHeader(const LocalTime& now, int zoneOffsetMinutes) const {
  // Addresses are joined by a bare comma, with no blank after it.
  auto join = [](const std::vector<CMailAddress>& list) {
    std::string text;
    for (const auto& a : list) {
      if (!text.empty()) text += ',';
      text += a.FormatForHeader();
    }
    return text;
  };
  const std::string to = join(recipients_[RECIPIENT_TO]);
  const std::string cc = join(recipients_[RECIPIENT_CC]);

  std::string h = "From: " + from.FormatForHeader() + "\r\n";
  h += "To: " + to + "\r\n";
  if (!cc.empty()) h += "Cc: " + cc + "\r\n";
  h += "Subject: " + EncodeHeaderText(subject) + "\r\n";
  h += "Date: " + FormatMailDate(now, zoneOffsetMinutes) + "\r\n";
  h += "X-Mailer: " + EncodeHeaderText(mailerName) + "\r\n";
  if (!replyTo.address.empty()) h += "Reply-To: " + replyTo.FormatForHeader() + "\r\n";
  // ContentPieces writes this same boundary with a "--" prefix between the parts.
  if (!attachments_.empty()) {
    h += "MIME-Version: 1.0\r\nContent-type: multipart/mixed; boundary=\"";
    h += kBoundary;
    h += "\"\r\n";
  } else {
    h += "MIME-Version: 1.0\r\nContent-type: text/plain; charset=utf-8\r\n"
         "Content-Transfer-Encoding: quoted-printable\r\n";
  }
  // The empty line ends the header block.
  h += "\r\n";
  return h;
}

std::vector<std::string> CMailMessage::ContentPieces(const std::string& header) const {
  const std::string boundary = std::string("--") + kBoundary;
  std::vector<std::string> pieces;
  pieces.push_back(header);
  // With attachments, the body becomes the first part and carries its own content headers.
  if (!attachments_.empty())
    pieces.push_back("\r\n" + boundary +
                     "\r\nContent-Type: text/plain; charset=utf-8\r\n"
                     "Content-Transfer-Encoding: quoted-printable\r\n\r\n");
  // Dot-stuffing comes after encoding, because quoted-printable leaves a '.' at the start of a
  // line as it is.
  pieces.push_back(DotStuff(EncodeQuotedPrintable(body_)));
  for (const CMailAttachment* a : attachments_) {
    pieces.push_back("\r\n\r\n" + boundary + "\r\nContent-Type: application/octet-stream; " +
                     FormatMimeParameter("name", a->Name()) +
                     "\r\nContent-Transfer-Encoding: base64\r\n"
                     "Content-Disposition: attachment; " +
                     FormatMimeParameter("filename", a->FileName()) + "\r\n\r\n");
    pieces.push_back(a->EncodedContent());
  }
  // This is the closing delimiter, "--#BOUNDARY#--"; the line ending after it comes from the
  // end-of-data line.
  if (!attachments_.empty()) pieces.push_back("\r\n" + boundary + "--");
  return pieces;
}

// --- encodings ---------------------------------------------------------------------------

std::string FormatZoneText(int offsetMinutes) {
  // Example: -210 gives a = 210, so the result is '-', then 03 and 30, making "-0330". The % 100
  // keeps the hours to two digits.
  const int a = std::abs(offsetMinutes);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%c%02d%02d", offsetMinutes < 0 ? '-' : '+', (a / 60) % 100,
                a % 60);
  return buf;
}

std::string FormatMailDate(const LocalTime& t, int offsetMinutes) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The double modulo maps any weekday into 0..6, so -1 becomes 6 ("Sat"). A month outside 1..12
  // falls back to "Jan".
  const char* day = kDays[((t.weekday % 7) + 7) % 7];
  const char* month = kMonths[t.month >= 1 && t.month <= 12 ? t.month - 1 : 0];
  char buf[64];
  // Each % keeps its field within its printed width, so the text always fits the buffer.
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d ", day, t.day % 100, month,
                t.year % 10000, t.hour % 100, t.minute % 100, t.second % 100);
  return buf + FormatZoneText(offsetMinutes);
}

int LocalZoneOffsetMinutes() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  // If the time cannot be converted, the offset is 0 and the date reads "+0000". Example:
  // tm_gmtoff 7200 seconds gives 120.
  if (!localtime_r(&now, &tm)) return 0;
  return static_cast<int>(tm.tm_gmtoff / 60);
}

std::string DotStuff(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    // Example: "a\n.b" becomes "a\n..b", so the server does not read the line as the end of the
    // data.
    if (text[i] == '.' && (i == 0 || text[i - 1] == '\n')) out += '.';
    out += text[i];
  }
  return out;
}

std::string EncodeQuotedPrintable(std::string_view text) {
  constexpr size_t kMaxLine = 75;  // plus the '=' of a soft break
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 8);
  size_t lineLength = 0;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // CR LF, a lone LF and a lone CR each become one CR LF; for CR LF both characters are
    // consumed.
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      out += "\r\n";
      lineLength = 0;
      continue;
    }
    // A blank at the end of a line or at the end of the text is encoded, so "a " at the end
    // becomes "a=20".
    const bool atLineEnd = i + 1 == n || text[i + 1] == '\r' || text[i + 1] == '\n';
    auto token = [&](size_t column) {
      std::string t;
      // Literal characters are printable ASCII except '=', blanks not at a line end, and not a '-'
      // in column 0.
      const bool literal = ((c >= 33 && c <= 126 && c != '=') ||
                            ((c == ' ' || c == '\t') && !atLineEnd)) &&
                           !(c == '-' && column == 0);
      if (literal)
        t += static_cast<char>(c);
      else
        AppendHex(t, c, '=');
      return t;
    };
    std::string t = token(lineLength);
    // The token is first measured at the current column. If it would pass 75, a soft break is
    // written and the token is rebuilt at column 0, where a '-' changes form. Example: "=E9" at
    // column 74 gives 77, so it moves to the next line.
    if (lineLength + t.size() > kMaxLine) {
      out += "=\r\n";
      lineLength = 0;
      t = token(0);
    }
    out += t;
    lineLength += t.size();
  }
  return out;
}

std::string EncodeHeaderText(std::string_view text) {
  const std::string flat = Flatten(text);
  // Short plain ASCII passes unchanged. Plain text over 900 bytes is encoded too, so that it gets
  // folded across lines.
  if (IsPrintableAscii(flat) && flat.find("=?") == std::string::npos && flat.size() <= 900)
    return flat;
  // 39 bytes give 52 base64 characters: each word stays within 64 characters.
  constexpr size_t kChunk = 39;
  std::string out;
  size_t i = 0;
  while (i < flat.size()) {
    // Each word is 10 characters of "=?utf-8?B?", 52 of base64 and 2 of "?=", which makes 64.
    size_t end = std::min(flat.size(), i + kChunk);
    // Never cut a UTF-8 sequence: back up to the start of the character.
    while (end < flat.size() && end > i + 1 &&
           (static_cast<unsigned char>(flat[end]) & 0xC0) == 0x80)
      --end;
    std::string b64 = EncodeBase64(std::string_view(flat).substr(i, end - i));
    b64.resize(b64.size() - 2);  // the final CR LF; a chunk is shorter than one line
    // Every word after the first goes on a continuation line that starts with a blank.
    if (!out.empty()) out += "\r\n ";
    out += "=?utf-8?B?" + b64 + "?=";
    i = end;
  }
  return out;
}

std::string FormatMimeParameter(std::string_view name, std::string_view value) {
  // Example: name and report.pgx give name="report.pgx".
  if (IsPrintableAscii(value)) return std::string(name) + "=" + QuoteString(value);
  std::string out = std::string(name) + "*=utf-8''";
  for (char ch : value) {
    auto c = static_cast<unsigned char>(ch);
    // Only these characters go as they are; every other byte is percent-encoded. Example: é (C3
    // A9) gives filename*=utf-8''%C3%A9.
    const bool attrChar = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                          (c >= 'a' && c <= 'z') ||
                          std::string_view("!#$&+-.^_`|~").find(ch) != std::string_view::npos;
    if (attrChar)
      out += ch;
    else
      AppendHex(out, c, '%');
  }
  return out;
}

}  // namespace tressil
