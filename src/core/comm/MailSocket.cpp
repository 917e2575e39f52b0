/*
 * CMailSocket owns one descriptor from Create until Close or destruction, and Create closes any
 * earlier one. Connect resolves the host, connects without blocking with a bounded wait, then puts
 * the socket back into blocking mode with a send time-out. Send and Receive retry interrupted
 * calls, and PollReadable lets a caller wait for a reply without blocking. Each failure stores a
 * MailError that LastError returns.
 */
#include "MailSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace tressil {

CMailSocket::~CMailSocket() { Close(); }

bool CMailSocket::Create() {
  Close();
  // With SOCK_CLOEXEC, programs started through exec do not inherit the descriptor.
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    lastError_ = MAIL_ERROR_SOCKET;
    return false;
  }
  return true;
}

bool CMailSocket::Connect(const std::string& host, std::uint16_t port,
                          std::uint32_t connectTimeoutMs) {
  if (fd_ < 0) {
    lastError_ = MAIL_ERROR_INVALID;
    return false;
  }
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  // A dotted IPv4 number is used directly; anything else is resolved with getaddrinfo, and the
  // first IPv4 result is taken.
  if (::inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) {
      if (found) ::freeaddrinfo(found);
      lastError_ = MAIL_ERROR_INVALID;
      return false;
    }
    addr.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
  }

  // Connect without blocking, then wait for the outcome at most connectTimeoutMs.
  const int flags = ::fcntl(fd_, F_GETFL, 0);
  // In non-blocking mode, connect returns EINPROGRESS at once instead of waiting out the system's
  // own time-out.
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) < 0) {
    lastError_ = MAIL_ERROR_SOCKET;
    return false;
  }
  bool ok = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  // An immediate success skips the wait. Any other errno leaves ok false, which reports a failed
  // connection.
  if (!ok && errno == EINPROGRESS) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(connectTimeoutMs);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      // The time left is recomputed on each pass, so retries after EINTR do not extend the wait. A
      // poll that times out leaves ok false.
      if (left <= 0) break;
      pollfd p{fd_, POLLOUT, 0};
      const int r = ::poll(&p, 1, static_cast<int>(left));
      if (r < 0 && errno == EINTR) continue;
      if (r > 0) {
        int err = 0;
        socklen_t len = sizeof err;
        // Once the socket is writable, SO_ERROR holds the outcome of the connect; a nonzero value
        // means refused or unreachable.
        ok = ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
      }
      break;
    }
  }
  if (!ok) {
    lastError_ = MAIL_ERROR_CONNECTION_FAILED;
    return false;
  }
  // Restoring the original flags makes Send and Receive block again.
  if (::fcntl(fd_, F_SETFL, flags) < 0) {
    lastError_ = MAIL_ERROR_SOCKET;
    return false;
  }
  timeval tv{};
  // Example: 30000 ms gives 30 s and 0 µs; 1500 ms gives 1 s and 500000 µs. A stalled send then
  // fails with EAGAIN or EWOULDBLOCK.
  tv.tv_sec = static_cast<time_t>(sendTimeoutMs_ / 1000);
  tv.tv_usec = static_cast<suseconds_t>((sendTimeoutMs_ % 1000) * 1000);
  ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  return true;
}

bool CMailSocket::Send(const char* bytes, size_t length) {
  if (fd_ < 0) {
    lastError_ = MAIL_ERROR_SOCKET;
    return false;
  }
  size_t done = 0;
  while (done < length) {
    // send may write only part of the bytes, so the loop continues from where it stopped.
    const ssize_t w = ::send(fd_, bytes + done, length - done, MSG_NOSIGNAL);
    if (w < 0) {
      if (errno == EINTR) continue;
      lastError_ = errno == EAGAIN || errno == EWOULDBLOCK ? MAIL_ERROR_TIMED_OUT
                                                           : MAIL_ERROR_SOCKET;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

long CMailSocket::Receive(char* buffer, size_t size) {
  if (fd_ < 0) {
    lastError_ = MAIL_ERROR_SOCKET;
    return -1;
  }
  for (;;) {
    const ssize_t r = ::recv(fd_, buffer, size, 0);
    if (r < 0 && errno == EINTR) continue;
    // A result of 0, meaning the peer has closed, is passed through without setting an error.
    if (r < 0) lastError_ = MAIL_ERROR_SOCKET;
    return static_cast<long>(r);
  }
}

bool CMailSocket::PollReadable(bool& readable) {
  readable = false;
  if (fd_ < 0) {
    lastError_ = MAIL_ERROR_SOCKET;
    return false;
  }
  pollfd p{fd_, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, 0);
  } while (r < 0 && errno == EINTR);
  if (r < 0 || (p.revents & POLLNVAL)) {
    lastError_ = MAIL_ERROR_SOCKET;
    return false;
  }
  // Hang-up and error count as readable, so the next Receive reports the close or the error
  // instead of waiting.
  readable = r > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
  return true;
}

void CMailSocket::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

std::string LocalHostName() {
  char buf[100] = {};
  // The zeroed buffer and size - 1 keep a terminating zero even when the name is cut.
  if (::gethostname(buf, sizeof buf - 1) != 0) return "localhost";
  std::string name(buf);
  if (name.empty()) return "localhost";
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    // A blank, CR, LF or any other unlisted character would spoil the HELO line, so such a name
    // gives "localhost".
    if (!(std::isalnum(c) || c == '-' || c == '.' || c == '_')) return "localhost";
  }
  return name;
}

}  // namespace tressil
