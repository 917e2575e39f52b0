#pragma once
// A thin wrapper of one IPv4 TCP stream socket (POSIX sockets). The whole platform
// dependence of the mail client lives in this pair of files.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tressil {

// Error numbers the mail client reports, kept from the platform it was first written for.
enum MailError : int {
  MAIL_ERROR_NONE = 0,
  MAIL_ERROR_BAD_COMMAND = 22,          // a reply in the transaction had the wrong code
  MAIL_ERROR_INVALID = 10022,           // host name cannot be resolved, bad argument
  MAIL_ERROR_PROTO_NOT_SUPPORTED = 10043,  // a reply had another code than expected
  MAIL_ERROR_TIMED_OUT = 10060,         // the server stayed silent too long
  MAIL_ERROR_CONNECTION_FAILED = 10061,  // refused, unreachable, or no answer in time
  MAIL_ERROR_SOCKET = 10050,            // any other socket failure
};

class CMailSocket {
 public:
  CMailSocket() = default;
  CMailSocket(const CMailSocket&) = delete;
  CMailSocket& operator=(const CMailSocket&) = delete;
  virtual ~CMailSocket();

  bool Create();
  // host: a dotted IPv4 number, used as it stands, or a name resolved to its first IPv4
  // address. The connection attempt gives up after connectTimeoutMs, so an address that
  // swallows packets cannot hold the caller for minutes.
  bool Connect(const std::string& host, std::uint16_t port, std::uint32_t connectTimeoutMs);
  // Sends every byte. A peer that takes nothing for sendTimeoutMs ends the send with false;
  // a closed peer gives false, never a signal.
  bool Send(const char* bytes, size_t length);
  // One receive: the byte count, 0 when the peer has closed the connection, -1 on error.
  long Receive(char* buffer, size_t size);
  // Tests readability without waiting; false only when the test itself fails.
  bool PollReadable(bool& readable);
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  int LastError() const { return lastError_; }
  void SetSendTimeout(std::uint32_t ms) { sendTimeoutMs_ = ms; }

 private:
  int fd_ = -1;
  int lastError_ = MAIL_ERROR_NONE;
  std::uint32_t sendTimeoutMs_ = 30000;
};

// The local host name for the greeting; "localhost" when it cannot be had or is unfit
// for a command line.
std::string LocalHostName();

}  // namespace tressil
