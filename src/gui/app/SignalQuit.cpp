/*
 * Turns SIGTERM and SIGINT into a call on the interface thread. The handler writes one byte into
 * one end of a socket pair. A socket notifier on the other end reads that byte and runs the
 * callback. The pair lives in file-wide state because the handler can reach nothing else.
 */
#include "SignalQuit.h"

#include <QSocketNotifier>
#include <csignal>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>

namespace tressil {
namespace {

int g_fds[2] = {-1, -1};

void Handler(int) {
  // Only async-signal-safe work here: wake the interface thread.
  char c = 1;
  [[maybe_unused]] ssize_t n = ::write(g_fds[0], &c, 1);
}

}  // namespace

CSignalQuit::CSignalQuit(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
  // If the pair cannot be made, no handler is installed and both signals keep their default
  // action.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) return;
  notifier_ = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char c;
    [[maybe_unused]] ssize_t n = ::read(g_fds[1], &c, 1);
    if (onSignal_) onSignal_();
  });
  struct sigaction sa {};
  sa.sa_handler = Handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
}

// The handlers are reset before the descriptors close, so a later signal does not write into a
// closed or reused descriptor.
CSignalQuit::~CSignalQuit() {
  ::signal(SIGTERM, SIG_DFL);
  ::signal(SIGINT, SIG_DFL);
  delete notifier_;
  for (int& fd : g_fds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace tressil
