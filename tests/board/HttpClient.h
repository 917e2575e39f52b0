#pragma once
// A plain HTTP/1.1 client on raw sockets, for the board's server tests: it connects from a
// chosen loopback address, can stop halfway through a request, and reads with deadlines.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

class HttpConnection {
 public:
  // Connects to 127.0.0.1:port from `from` (any 127.x.y.z); IsOpen() tells whether it did.
  // `receiveBuffer` (bytes) sizes this side's buffer, as a small phone's would be.
  HttpConnection(int port, const char* from = "127.0.0.1", int receiveBuffer = 0) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ >= 0 && receiveBuffer > 0)
      setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
      Close();
    }
  }
  ~HttpConnection() { Close(); }
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;
  HttpConnection(HttpConnection&& o) noexcept : fd_(o.fd_), buffer_(std::move(o.buffer_)) {
    o.fd_ = -1;
  }

  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }
  // Takes in what has arrived, without waiting; false once the server closed.
  bool ReadAvailable() {
    char chunk[65536];
    for (;;) {
      const ssize_t n = recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        buffer_.append(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) closedByServer_ = true;
      return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }
  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  // Leaves as a phone dropping off the network does: a reset, not a polite close.
  void Reset() {
    const linger abort{1, 0};
    if (fd_ >= 0) setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
  }
  // Whether the server has closed or reset the connection, looked at without reading what
  // is still waiting to be read.
  bool ServerLeft() const {
    pollfd p{fd_, POLLRDHUP, 0};
    return fd_ < 0 || (poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)));
  }
  // This side's port, to find the connection in the system's tables.
  int LocalPort() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (fd_ < 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
    return ntohs(local.sin_port);
  }
  bool Send(const std::string& bytes) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
      const ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return done == bytes.size();
  }
  // Reads what arrives until the deadline; false once the server closed (or reset) the
  // connection.
  bool ReadFor(std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (fd_ >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return true;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return true;
      char chunk[65536];
      const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) {
        closedByServer_ = true;
        return false;
      }
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    return false;
  }
  // Reads until `text` has arrived (true) or the deadline passed or the server closed.
  bool ReadUntil(const std::string& text, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (buffer_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || fd_ < 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[65536];
      const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
      if (n <= 0) {
        closedByServer_ = true;
        return buffer_.find(text) != std::string::npos;
      }
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
  }
  bool ClosedByServer() const { return closedByServer_; }
  std::string& Buffer() { return buffer_; }

 private:
  int fd_ = -1;
  bool closedByServer_ = false;
  std::string buffer_;
};

struct HttpResponse {
  int status = 0;  // 0: no answer
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;
};

// One request on a connection of its own ("Connection: close"), read to the end; `body`
// is sent as it stands after the head (the caller's headers announce it).
inline HttpResponse Fetch(int port, const std::string& method, const std::string& path,
                          const std::string& extraHeaders = {}, const char* from = "127.0.0.1",
                          const std::string& body = {}) {
  HttpConnection c(port, from);
  HttpResponse r;
  if (!c.IsOpen()) return r;
  c.Send(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
         extraHeaders + "\r\n" + body);
  c.ReadFor(std::chrono::milliseconds(5000));  // the server closes once it has answered
  const std::string& raw = c.Buffer();
  const auto headEnd = raw.find("\r\n\r\n");
  if (headEnd == std::string::npos || raw.compare(0, 9, "HTTP/1.1 ") != 0) return r;
  r.status = std::stoi(raw.substr(9, 3));
  std::size_t line = raw.find("\r\n") + 2;
  while (line < headEnd) {
    const auto eol = raw.find("\r\n", line);
    const auto colon = raw.find(':', line);
    if (colon < eol) {
      std::string name = raw.substr(line, colon - line);
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      std::string value = raw.substr(colon + 1, eol - colon - 1);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      r.headers[name] = value;
    }
    line = eol + 2;
  }
  r.body = raw.substr(headEnd + 4);
  return r;
}

// The bytes the system still holds to send on the server's side of each open loopback
// connection to `serverPort`, by the client's port, as /proc/net/tcp lists them.
inline std::map<int, long> ServerSendQueues(int serverPort) {
  std::map<int, long> queues;
  std::FILE* f = std::fopen("/proc/net/tcp", "r");
  if (!f) return queues;
  char line[512];
  while (std::fgets(line, sizeof line, f)) {
    unsigned local = 0, remote = 0, state = 0;
    unsigned long tx = 0;
    if (std::sscanf(line, " %*d: %*8X:%X %*8X:%X %X %lX", &local, &remote, &state, &tx) == 4 &&
        int(local) == serverPort && state == 1)  // established
      queues[int(remote)] = long(tx);
  }
  std::fclose(f);
  return queues;
}
