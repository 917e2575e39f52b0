#pragma once
// The court board published to a web server beyond the club (nginx with nchan, docs/deploy/):
// the page, the snapshot and an event, sent by a thread of its own through libcurl. The
// caller hands over each new snapshot and never waits: only the latest is sent, a failure is
// retried with a growing delay, and the whole board is sent again after a failure or when
// the server is found empty (it keeps its channel in memory, so a restart loses it).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "board/Board.h"

namespace tressil {

struct PublishStatus {
  enum class State {
    Waiting,      // nothing sent yet
    Published,    // the latest snapshot is on the server
    Unreachable,  // no answer (refused, timed out, name unknown)
    KeyRefused,   // 401 or 403
    Certificate,  // the TLS certificate failed its check
    Refused,      // any other answer of the server
  };
  State state = State::Waiting;
  std::uint64_t version = 0;  // the last version published
  std::string publishedAt;    // "HH:MM", local time of the last success
  std::string detail;         // the reason in the library's or the server's words
  bool operator==(const PublishStatus&) const = default;
};

// What the status bar shows: "Publié 14:32", or why not.
std::string StatusText(const PublishStatus& status);

struct ServerPublisherOptions {
  std::chrono::milliseconds firstRetry{1000};
  std::chrono::milliseconds maxRetry{60000};
  // How often an idle publisher asks the server whether it still holds the board.
  std::chrono::milliseconds checkEvery{5000};
  long timeoutSeconds = 20;
  // Boards up to this size travel whole in the event; larger ones are announced by their
  // version and fetched (gzipped) from board.json.
  std::size_t maxEventBytes = 32 * 1024;
  std::string caFile;  // extra certificate authorities (PEM); "" the system's
};

class CServerPublisher {
 public:
  // `url`: the site's address (http:// or https://, the board at its root); `key`: the
  // publishing key. `onStatus` is called on the publisher's thread when the status changes
  // in kind (a failure repeated at each retry is told once); it must not block.
  CServerPublisher(std::string url, std::string key,
                   std::function<void(const PublishStatus&)> onStatus = {},
                   ServerPublisherOptions options = {});
  ~CServerPublisher();
  CServerPublisher(const CServerPublisher&) = delete;
  CServerPublisher& operator=(const CServerPublisher&) = delete;

  // Makes `snapshot` the next one to send; one not yet sent is dropped. Never blocks.
  void Publish(std::shared_ptr<const BoardSnapshot> snapshot);
  PublishStatus Status() const;

  // "" when `url` is one this publisher takes (http or https, a host), else why not.
  static std::string CheckUrl(const std::string& url);

 private:
  void Run();
  struct Outcome;
  Outcome SendWhole(void* curl, const BoardSnapshot& snapshot);
  Outcome Request(void* curl, const char* method, const std::string& path,
                  const std::string& body, const char* contentType);
  void Report(PublishStatus status);

  const std::string url_;
  const std::string key_;
  const std::function<void(const PublishStatus&)> onStatus_;
  const ServerPublisherOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<const BoardSnapshot> pending_;
  PublishStatus status_;
  bool stop_ = false;
  std::thread thread_;
};

// The publishing key kept in a file of its own (first line): "" and the reason in `error`
// when it cannot be read or is no key (empty, spaces, quotes or control characters, which
// the server's configuration and an HTTP header cannot carry).
std::string ReadKeyFile(const std::string& path, std::string* error);
// "" when `key` is one a server can be given, else why not.
std::string CheckKey(const std::string& key);
// Writes the key to `path`, readable by its owner only, replacing the old file whole.
// "" when done, else the reason.
std::string WriteKeyFile(const std::string& path, const std::string& key);

}  // namespace tressil
