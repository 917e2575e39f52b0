#pragma once
// A minimal SMTP client: one connection delivers one message over plain TCP (greeting,
// sender, recipients, data, quit), with no authentication, encryption or extensions.
// Every step reports success as a boolean; when a reply does not carry the expected code,
// its text is kept in LastReply for the progress log.
//
// All operations of one object run on one thread. Waits are polls with 250 ms sleeps, so a
// silent server costs at most the idle time-out per reply.
#include <cstdint>
#include <string>

#include "comm/MailMessage.h"
#include "comm/MailSocket.h"

namespace tressil {

class CSMTPConnection {
 public:
  CSMTPConnection() = default;
  CSMTPConnection(const CSMTPConnection&) = delete;
  CSMTPConnection& operator=(const CSMTPConnection&) = delete;
  // Sends QUIT when still connected; the socket is closed in every case.
  virtual ~CSMTPConnection();

  // Opens the connection, reads the greeting (220) and greets with HELO (250). On a refused
  // greeting or HELO, QUIT is sent and the socket closed before returning false.
  bool Connect(const std::string& host, std::uint16_t port = 25);
  // MAIL FROM, RCPT TO for every To, Cc and Bcc recipient, DATA, the content, and the end
  // of data. Stops at the first failure; never disconnects. An address holding a control
  // character is refused before any of it is sent.
  bool SendMessage(const CMailMessage& message);
  // Sends QUIT when connected and closes the socket. True when the server acknowledged QUIT.
  bool Disconnect();

  bool IsConnected() const { return connected_; }
  // The text of the reply whose read failed last, without its final CR LF.
  const std::string& LastReply() const { return lastReply_; }
  // The code of the last complete reply.
  int LastReplyCode() const { return lastReplyCode_; }
  // One of MailError.
  int LastError() const { return lastError_; }

  // Idle time allowed while a reply is awaited, restarted each time data arrives.
  std::uint32_t Timeout() const { return timeout_; }
  void SetTimeout(std::uint32_t ms) { timeout_ = ms; }
  void SetConnectTimeout(std::uint32_t ms) { connectTimeout_ = ms; }

  // Bounds on one reply, whatever the server sends: its size, and its whole duration even
  // when data keeps trickling in. The QUIT that follows a failure gets the idle time-out as
  // its whole duration: a server dripping one byte at a time holds a send for at most
  // kMaxReplyMs + Timeout() after its last useful reply.
  static constexpr size_t kMaxReplyBytes = 64 * 1024;
  static constexpr std::uint32_t kMaxReplyMs = 10000;

 protected:
  // Reads one reply and checks its code.
  virtual bool ExpectReply(int expectedCode);
  // Reads into text until a reply is complete: the first line end of a line that is not a
  // continuation line ("250-..."). The receive size starts at capacity - 1 and grows by
  // growStep each time a receive fills the space asked for.
  virtual bool ReadReply(std::string& text, const std::string& terminator, int expectedCode,
                         size_t capacity, size_t growStep);

 private:
  bool SendText(const std::string& text);

  CMailSocket socket_;
  bool connected_ = false;
  std::string lastReply_;
  std::uint32_t timeout_ = 2000;
  std::uint32_t connectTimeout_ = 15000;
  std::uint32_t replyLimitMs_ = kMaxReplyMs;  // whole duration allowed to the reply awaited
  int lastReplyCode_ = 0;
  int lastError_ = MAIL_ERROR_NONE;
};

// Reads the server setting: "host" (port 25) or "host:port". Blanks around are ignored.
// False for an empty host or a port that is not a number from 1 to 65535.
bool ParseServer(const std::string& server, std::string& host, std::uint16_t& port);

}  // namespace tressil
