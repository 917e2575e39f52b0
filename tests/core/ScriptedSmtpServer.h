#pragma once
// A scripted mail server for the tests: listens on 127.0.0.1 (free port), accepts one
// connection and plays its steps in order on its own thread, recording every byte the
// client sends. Every wait is bounded, so a faulty client fails the test instead of
// hanging it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedSmtpServer {
 public:
  ScriptedSmtpServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~ScriptedSmtpServer() {
    Join();
    if (listen_ >= 0) ::close(listen_);
  }

  // Script steps.
  ScriptedSmtpServer& Send(std::string bytes) { return Add({Step::Send, std::move(bytes), 0}); }
  // Reads one line of the client (up to CR LF).
  ScriptedSmtpServer& Line() { return Add({Step::Line, "\r\n", 0}); }
  // Reads the message data (up to the end-of-data line).
  ScriptedSmtpServer& Data() { return Add({Step::Line, "\r\n.\r\n", 0}); }
  ScriptedSmtpServer& Pause(int ms) { return Add({Step::Pause, "", ms}); }
  // Sends the bytes one at a time, everyMs apart, until they are all sent or the client
  // has gone.
  ScriptedSmtpServer& Drip(std::string bytes, int everyMs) {
    return Add({Step::Drip, std::move(bytes), everyMs});
  }
  // Closes the connection at once.
  ScriptedSmtpServer& Close() { return Add({Step::Close, "", 0}); }

  // The usual exchange up to and including the HELO reply.
  ScriptedSmtpServer& Greet() { return Send("220 test ready\r\n").Line().Send("250 hello\r\n"); }
  // The usual exchange after HELO for one recipient, then QUIT.
  ScriptedSmtpServer& AcceptOneMessage() {
    return Line().Send("250 sender ok\r\n").Line().Send("250 recipient ok\r\n")
        .Line().Send("354 go ahead\r\n").Data().Send("250 queued\r\n")
        .Line().Send("221 bye\r\n");
  }

  // Whether a client connection is waiting to be accepted (for tests that expect none).
  bool HasPendingConnection() const {
    pollfd p{listen_, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  }

  std::uint16_t Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  void Start() {
    thread_ = std::thread([this] { Run(); });
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  // After Join: everything the client sent, the pieces read by each Line/Data step, and
  // whether a connection was accepted at all.
  const std::string& Received() const { return received_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Accepted() const { return accepted_; }

 private:
  struct Step {
    enum Kind { Send, Line, Pause, Close, Drip } kind;
    std::string text;
    int ms;
  };
  ScriptedSmtpServer& Add(Step s) {
    steps_.push_back(std::move(s));
    return *this;
  }

  // Reads until `until` appears after `from` in received_, or the peer closes, or 8 s pass.
  bool ReadUntil(int fd, const std::string& until, size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (received_.find(until, from) == std::string::npos) {
      if (!ReadSome(fd, deadline)) return false;
    }
    return true;
  }
  bool ReadSome(int fd, std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char buf[4096];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    received_.append(buf, static_cast<size_t>(n));
    return true;
  }

  void Run() {
    pollfd p{listen_, POLLIN, 0};
    if (::poll(&p, 1, 8000) <= 0) return;
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    accepted_ = true;
    size_t consumed = 0;  // bytes of received_ already taken by Line/Data steps
    bool open = true;
    for (const Step& s : steps_) {
      if (!open) break;
      switch (s.kind) {
        case Step::Send:
          ::send(fd, s.text.data(), s.text.size(), MSG_NOSIGNAL);
          break;
        case Step::Line: {
          if (!ReadUntil(fd, s.text, consumed)) {
            open = false;
            break;
          }
          const size_t end = received_.find(s.text, consumed) + s.text.size();
          lines_.push_back(received_.substr(consumed, end - consumed));
          consumed = end;
          break;
        }
        case Step::Pause:
          std::this_thread::sleep_for(std::chrono::milliseconds(s.ms));
          break;
        case Step::Close:
          open = false;
          break;
        case Step::Drip:
          for (char c : s.text) {
            if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1) {
              open = false;
              break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(s.ms));
          }
          break;
      }
    }
    if (open) {
      // Record whatever else comes until the client closes (bounded).
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
      while (ReadSome(fd, deadline)) {
      }
    }
    ::close(fd);
  }

  int listen_ = -1;
  std::uint16_t port_ = 0;
  std::vector<Step> steps_;
  std::thread thread_;
  std::string received_;
  std::vector<std::string> lines_;
  bool accepted_ = false;
};
