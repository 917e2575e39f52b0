#pragma once
// One mail message: addresses, subject, body and attached files, and the exact text that
// follows the DATA command.
//
// Every text here is UTF-8. What goes on the wire is 7-bit: the body is sent as UTF-8 in
// quoted-printable, a subject or display name with other than plain ASCII as RFC 2047
// encoded-words, and an attachment name that is not plain ASCII as an RFC 2231 parameter.
// We greet with HELO, so the server never promised to carry 8-bit data.
#include <string>
#include <string_view>
#include <vector>

#include "model/Clock.h"

namespace tressil {

class CMailAddress {
 public:
  CMailAddress() = default;
  explicit CMailAddress(std::string addr) : address(std::move(addr)) {}
  CMailAddress(std::string displayName, std::string addr)
      : name(std::move(displayName)), address(std::move(addr)) {}

  std::string name;     // display name, may be empty
  std::string address;  // the mailbox itself, as typed

  // The address alone, or "name <address>" as held (for logs and messages).
  std::string Format() const;
  // The same for a header line: a name with characters that would split or break the line
  // is quoted, a name beyond ASCII goes as encoded-words.
  std::string FormatForHeader() const;
};

class CMailAttachment {
 public:
  CMailAttachment() = default;
  virtual ~CMailAttachment() = default;

  // Reads the file and keeps its base64 text; name and file name become the path's last
  // component. False when the file is missing or unreadable; nothing is held then.
  bool LoadFile(const std::string& path);

  const std::string& Name() const { return name_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& EncodedContent() const { return encoded_; }
  size_t EncodedLength() const { return encoded_.size(); }

 private:
  std::string name_;      // for the Content-Type line
  std::string fileName_;  // for the Content-Disposition line
  std::string encoded_;
};

enum RecipientKind : int { RECIPIENT_TO = 0, RECIPIENT_CC = 1, RECIPIENT_BCC = 2 };

class CMailMessage {
 public:
  static constexpr const char* kBoundary = "#BOUNDARY#";

  CMailMessage() = default;
  virtual ~CMailMessage() = default;

  CMailAddress from;
  std::string subject;
  std::string mailerName = "CSMTPConnection v1.3";
  CMailAddress replyTo;

  // Index of the new entry within its kind; -1 (and nothing added) for an unknown kind.
  int AddRecipient(const CMailAddress& address, int kind = RECIPIENT_TO);
  int RecipientCount(int kind = RECIPIENT_TO) const;
  // A copy of the entry; an empty address when there is none at that place.
  CMailAddress GetRecipient(int index, int kind = RECIPIENT_TO) const;

  // The body as written; it is encoded and dot-stuffed when the content is built.
  void SetBody(const std::string& text) { body_ = text; }
  const std::string& GetBody() const { return body_; }

  // The message does not own its attachments: each must outlive the send.
  int AddAttachment(const CMailAttachment* attachment);
  int AttachmentCount() const { return static_cast<int>(attachments_.size()); }

  // The header block at the clock's time and the machine's time-zone offset.
  virtual std::string BuildHeader() const;
  // The same at a given local time and offset (minutes east of UTC).
  std::string BuildHeader(const LocalTime& now, int zoneOffsetMinutes) const;

  // What is sent after DATA, piece by piece, header block first. The end-of-data line is
  // not part of it.
  std::vector<std::string> ContentPieces() const { return ContentPieces(BuildHeader()); }
  std::vector<std::string> ContentPieces(const std::string& header) const;

  // True when the sender or a recipient holds a control character: such an address would
  // let the text after it pass for SMTP commands.
  bool HasUnsafeAddress() const;

 private:
  std::string body_;
  std::vector<CMailAddress> recipients_[3];
  std::vector<const CMailAttachment*> attachments_;
};

// Building blocks, exposed for the tests.

// "+0200" for 120 minutes east of UTC, "-0330" for -210, "+0000" for 0.
std::string FormatZoneText(int offsetMinutes);
// "Sat, 21 Aug 2010 09:05:03 +0200", day and month names in English whatever the locale.
std::string FormatMailDate(const LocalTime& t, int offsetMinutes);
// The machine's current offset from UTC in minutes, daylight saving included.
int LocalZoneOffsetMinutes();

// Doubles every dot that starts a line, the text's first character included (the body
// always follows a line end on the wire). A line starting with two dots gets a third.
std::string DotStuff(std::string_view text);

// Quoted-printable (RFC 2045): lines of at most 76 characters with soft breaks, every line
// break of the text (CR LF, LF or CR) sent as CR LF, blanks before a line end encoded, and
// a '-' that would start a line encoded so that no body line can pass for a boundary.
std::string EncodeQuotedPrintable(std::string_view text);

// One header value: control characters become blanks; a text beyond printable ASCII (or
// one that could be taken for encoded-words) goes as UTF-8 base64 encoded-words of at most
// 64 characters, folded onto continuation lines.
std::string EncodeHeaderText(std::string_view text);

// A MIME parameter: name="value" with quotes and backslashes escaped, or the RFC 2231 form
// name*=utf-8''%XX... when the value is not printable ASCII.
std::string FormatMimeParameter(std::string_view name, std::string_view value);

// C0 controls, DEL, and the C1 controls as UTF-8.
bool HasControlCharacter(std::string_view text);

}  // namespace tressil
