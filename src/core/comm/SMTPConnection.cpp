#include "SMTPConnection.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace tressil {
namespace {

using SteadyClock = std::chrono::steady_clock;

long ElapsedMs(SteadyClock::time_point since) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - since).count());
}

// The reply code: a decimal number in the first three characters, leading blanks skipped,
// stopping at the first non-digit. -1 when there is none.
int ReadReplyCode(const std::string& text) {
  size_t i = 0;
  const size_t end = std::min<size_t>(3, text.size());
  while (i < end && text[i] == ' ') ++i;
  if (i == end || text[i] < '0' || text[i] > '9') return -1;
  int code = 0;
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) code = code * 10 + (text[i] - '0');
  return code;
}

// A continuation line of a multi-line reply: three digits and a hyphen.
bool IsContinuationLine(const std::string& text, size_t lineStart) {
  if (text.size() < lineStart + 4) return false;
  for (size_t k = 0; k < 3; ++k)
    if (text[lineStart + k] < '0' || text[lineStart + k] > '9') return false;
  return text[lineStart + 3] == '-';
}

// The end (just past the terminator) of the reply's last line, npos while incomplete.
size_t ReplyEnd(const std::string& text, const std::string& terminator) {
  size_t lineStart = 0;
  for (;;) {
    const size_t t = text.find(terminator, lineStart);
    if (t == std::string::npos) return std::string::npos;
    if (!IsContinuationLine(text, lineStart)) return t + terminator.size();
    lineStart = t + terminator.size();
  }
}

}  // namespace

CSMTPConnection::~CSMTPConnection() {
  if (connected_) Disconnect();
}

bool CSMTPConnection::SendText(const std::string& text) {
  if (socket_.Send(text.data(), text.size())) return true;
  lastError_ = socket_.LastError();
  return false;
}

bool CSMTPConnection::Connect(const std::string& host, std::uint16_t port) {
  lastError_ = MAIL_ERROR_NONE;
  if (!socket_.Create() || !socket_.Connect(host, port, connectTimeout_)) {
    lastError_ = socket_.LastError();
    return false;
  }
  connected_ = true;  // from here on a refusal still gets its QUIT

  bool ok = ExpectReply(220);
  if (ok) ok = SendText("HELO " + LocalHostName() + "\r\n") && ExpectReply(250);
  if (!ok) {
    // Keep what the refused step said rather than what QUIT got.
    const std::string reply = lastReply_;
    const int code = lastReplyCode_;
    const int error = lastError_;
    Disconnect();
    lastReply_ = reply;
    lastReplyCode_ = code;
    lastError_ = error;
  }
  return ok;
}

bool CSMTPConnection::SendMessage(const CMailMessage& message) {
  if (!connected_) {
    lastError_ = MAIL_ERROR_INVALID;
    return false;
  }
  if (message.HasUnsafeAddress()) {
    lastError_ = MAIL_ERROR_INVALID;
    return false;
  }
  auto step = [&](const std::string& command, int code) {
    if (!SendText(command)) return false;
    if (ExpectReply(code)) return true;
    lastError_ = MAIL_ERROR_BAD_COMMAND;
    return false;
  };

  if (!step("MAIL FROM:<" + message.from.address + ">\r\n", 250)) return false;
  for (int kind : {RECIPIENT_TO, RECIPIENT_CC, RECIPIENT_BCC})
    for (int i = 0; i < message.RecipientCount(kind); ++i)
      if (!step("RCPT TO: <" + message.GetRecipient(i, kind).address + ">\r\n", 250))
        return false;
  if (!step("DATA\r\n", 354)) return false;
  for (const std::string& piece : message.ContentPieces())
    if (!SendText(piece)) return false;
  return step("\r\n.\r\n", 250);
}

bool CSMTPConnection::Disconnect() {
  bool ok = false;
  if (connected_) {
    SendText("QUIT\r\n");  // a failure shows in the reply that does not come
    // After a failure the server is not worth waiting for: the idle time-out is all it gets.
    if (lastError_ != MAIL_ERROR_NONE) replyLimitMs_ = std::min(timeout_, kMaxReplyMs);
    ok = ExpectReply(221);
    replyLimitMs_ = kMaxReplyMs;
    if (!ok) lastError_ = MAIL_ERROR_BAD_COMMAND;
    connected_ = false;
  }
  socket_.Close();
  return ok;
}

bool CSMTPConnection::ExpectReply(int expectedCode) {
  std::string text;
  return ReadReply(text, "\r\n", expectedCode, 256, 4096);
}

bool CSMTPConnection::ReadReply(std::string& text, const std::string& terminator,
                                int expectedCode, size_t capacity, size_t growStep) {
  text.clear();
  const auto first = SteadyClock::now();
  auto start = first;
  std::vector<char> chunk;
  size_t end = std::string::npos;
  auto fail = [&](int error) {
    lastError_ = error;
    lastReply_ = text;
    return false;
  };

  while (end == std::string::npos) {
    if (static_cast<unsigned long>(ElapsedMs(start)) > timeout_ ||
        ElapsedMs(first) > static_cast<long>(replyLimitMs_))
      return fail(MAIL_ERROR_TIMED_OUT);
    bool readable = false;
    if (!socket_.PollReadable(readable)) return fail(socket_.LastError());
    if (!readable) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      continue;
    }
    const size_t want = capacity > text.size() + 1 ? capacity - text.size() - 1 : 0;
    chunk.resize(want);
    const long n = want ? socket_.Receive(chunk.data(), want) : 0;
    if (n < 0) return fail(socket_.LastError());
    // The server closed the connection: no more of this reply can come.
    if (n == 0) return fail(MAIL_ERROR_SOCKET);
    text.append(chunk.data(), static_cast<size_t>(n));
    start = SteadyClock::now();
    if (static_cast<size_t>(n) == want) capacity += growStep;
    end = ReplyEnd(text, terminator);
    if (end == std::string::npos && text.size() > kMaxReplyBytes)
      return fail(MAIL_ERROR_PROTO_NOT_SUPPORTED);
  }

  // Anything after the reply's last line came uninvited and goes with it.
  text.resize(end - terminator.size());
  lastReplyCode_ = ReadReplyCode(text);
  if (lastReplyCode_ == expectedCode) return true;
  return fail(MAIL_ERROR_PROTO_NOT_SUPPORTED);
}

bool ParseServer(const std::string& server, std::string& host, std::uint16_t& port) {
  const size_t b = server.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  const size_t e = server.find_last_not_of(" \t");
  const std::string s = server.substr(b, e - b + 1);
  const size_t colon = s.rfind(':');
  if (colon == std::string::npos) {
    host = s;
    port = 25;
    return true;
  }
  const std::string digits = s.substr(colon + 1);
  if (colon == 0 || digits.empty() || digits.size() > 5) return false;
  unsigned value = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + static_cast<unsigned>(ch - '0');
  }
  if (value == 0 || value > 65535) return false;
  host = s.substr(0, colon);
  port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace tressil
