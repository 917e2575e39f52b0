#pragma once
// The court board served over HTTP on the club's network: the page, the snapshot and an
// event stream of new snapshots. The server runs on libmicrohttpd's threads and only ever
// reads the latest published snapshot; publishing never waits on the network.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "board/Board.h"

struct MHD_Daemon;
namespace tressil {
class CBoardWrites;
}
struct MHD_Connection;

namespace tressil {

struct BoardServerLimits {
  unsigned maxConnections = 512;
  unsigned maxPerAddress = 32;
  // A request head not complete this long after the connection opened (or after the
  // previous answer on it) is dropped, however slowly its bytes trickle in.
  unsigned idleSeconds = 10;
  std::size_t maxHeaderBytes = 8192;  // request line and headers
  unsigned keepAliveSeconds = 15;     // comment line on a quiet event stream
  // An event stream whose client has taken nothing of what was sent for this long is dropped.
  unsigned streamStallSeconds = 60;
};

class CBoardServer {
 public:
  CBoardServer();
  ~CBoardServer();
  CBoardServer(const CBoardServer&) = delete;
  CBoardServer& operator=(const CBoardServer&) = delete;

  // Listens on address:port ("0.0.0.0" every interface, "127.0.0.1" this machine only;
  // port 0 picks a free one). "" when serving, else the reason with the system's words.
  std::string Start(int port, const std::string& address,
                    const BoardServerLimits& limits = BoardServerLimits());
  // Closes the listening socket and every connection, event streams included.
  void Stop();
  bool IsRunning() const { return daemon_ != nullptr; }
  int Port() const { return port_; }
  const std::string& Address() const { return address_; }

  // Makes `snapshot` the one served from now on and wakes the event streams. Cheap: never
  // blocks on a client.
  void Publish(std::shared_ptr<const BoardSnapshot> snapshot);
  std::shared_ptr<const BoardSnapshot> Latest() const;
  // Where the players' writes go (POST /arrivee, /resultat); nullptr, the default, makes
  // the board read-only: every write is answered 405. Set it before Start; it must outlive
  // the server.
  void SetWrites(CBoardWrites* writes);

  // Internal: the libmicrohttpd callbacks.
  struct Stream;
  int Answer(MHD_Connection* connection, const char* url, const char* method);
  long ReadStream(Stream& stream, char* buffer, std::size_t max);
  void Opened(MHD_Connection* connection);
  void Closed(MHD_Connection* connection);
  void Answered(MHD_Connection* connection);
  // A POST, called as its body comes in (BoardWrites.cpp); `state` holds what came so far.
  int Write(MHD_Connection* connection, const char* url, const char* upload,
            std::size_t* uploadSize, void** state);

 private:
  MHD_Daemon* daemon_ = nullptr;
  int port_ = 0;
  std::string address_;
  BoardServerLimits limits_;
  std::string etagPrefix_;  // differs between runs, so a cached answer is never taken across
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::shared_ptr<const BoardSnapshot> latest_;
  bool stopping_ = false;
  CBoardWrites* writes_ = nullptr;  // under mutex_
  // What is drawn from one snapshot (the page's board, the compressed answers), once, by
  // the first request that needs it; the others asking for it wait for that one.
  using Text = std::shared_ptr<const std::string>;
  // `screen`: 0 the phone form, n the clubhouse screen's n-th page of courts (clamped).
  Text Page(const std::shared_ptr<const BoardSnapshot>& s, int screen, bool gzip);
  Text JsonGzip(const std::shared_ptr<const BoardSnapshot>& s);
  // The event carrying the snapshot, as a piece of a compressed stream.
  Text EventGzip(const std::shared_ptr<const BoardSnapshot>& s);
  // What a stream sends next, once its client has taken the last one: the latest snapshot
  // (those published meanwhile are skipped) or a keep-alive. False: the stream ends.
  bool NextEvent(Stream& stream, bool* drop);
  void Forget(const BoardSnapshot& s);  // under renderedMutex_
  std::mutex renderedMutex_;
  std::uint64_t renderedVersion_ = 0;
  Text pageBoard_;
  int screenPages_ = 1;
  std::unordered_map<int, Text> pageGzip_;  // by `screen`
  Text jsonGzip_;
  Text eventGzip_;

  // Connections whose request head is awaited, with the time it must be in by; a watchdog
  // shuts those that are late, which the library then closes as the client's leaving.
  struct HeadWatch {
    int fd = -1;
    std::chrono::steady_clock::time_point deadline;
  };
  void Watchdog();
  void StopWatchdog();
  std::mutex watchMutex_;
  std::condition_variable watchWake_;
  std::unordered_map<MHD_Connection*, HeadWatch> heads_;
  bool watchStop_ = false;
  std::thread watchdog_;
};

// The page as served: the built-in HTML, CSS and script with the board (RenderBoardHtml)
// already in place, or a line saying there is none; `screen` 0 for phones, else the page of
// courts the clubhouse screen shows without a script (1 to `screenPages`), which turns to
// the next by itself.
std::string BoardPage(const std::string* boardHtml, int screen = 0, int screenPages = 1);

// Courts on one page of the clubhouse screen shown without a script.
inline constexpr int kScreenCourtsPerPage = 4;

// Frees what a POST's body left in the library's per-request state (nullptr: nothing).
void FreeWriteBody(void* state);

// Whether an Accept-Encoding value takes gzip (by name or by "*", with a weight above 0).
bool TakesGzip(const char* acceptEncoding);

// Every non-loopback IPv4 address of this machine, the LAN ones first; empty when none.
std::vector<std::string> LocalAddresses();

}  // namespace tressil
