#include "board/BoardServer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <microhttpd.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string_view>

#include "board/BoardHtml.h"
#include "board/BoardTexts.h"
#include "board/BoardResources.h"
#include "board/BoardWrites.h"

namespace tressil {

// One client on /events: what is left to send of the current event, and which snapshot
// it carries.
struct CBoardServer::Stream {
  CBoardServer* server = nullptr;
  bool gzip = false;  // the whole stream is one gzip member, sent as it grows
  // The event being sent: head, a shared body (the snapshot's JSON or its compressed
  // event, never copied per client), tail.
  std::string head;
  std::shared_ptr<const std::string> body;
  std::string tail;
  std::size_t sent = 0;
  std::uint64_t version = 0;
  bool first = true;
  // The client's socket, watched while the stream waits: its leaving, and what it has
  // taken of the bytes sent (those still unacknowledged, and since when none were taken).
  int fd = -1;
  int unsent = 0;
  std::chrono::steady_clock::time_point lastTaken = std::chrono::steady_clock::now();
  std::size_t Size() const { return head.size() + (body ? body->size() : 0) + tail.size(); }
};

namespace {

using Clock = std::chrono::steady_clock;

// How often a waiting stream looks at its client's socket: a phone that left frees its slot
// within about this.
constexpr auto kStreamLook = std::chrono::milliseconds(500);

// The kernel's share of a stream that stops reading: with at most one event sent ahead, this
// keeps what one such client costs small and fixed.
constexpr int kStreamSendBuffer = 64 * 1024;

// Turning time of the clubhouse screen's pages without a script, as the script turns them.
constexpr int kScreenTurnSeconds = 15;

// How the board's HTML opens each court, to count them.
constexpr std::string_view kCourtCard = "<article class=\"court\">";

MHD_Result ToResult(int r) { return r ? MHD_YES : MHD_NO; }

MHD_Result Queue(MHD_Connection* connection, unsigned status, const std::string& body,
                 const char* type, const char* etag = nullptr, bool gzip = false) {
  MHD_Response* response = MHD_create_response_from_buffer(
      body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  if (gzip) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
  MHD_add_response_header(response, MHD_HTTP_HEADER_VARY, "Accept-Encoding");
  if (type) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
  if (etag) MHD_add_response_header(response, MHD_HTTP_HEADER_ETAG, etag);
  MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  if (status == MHD_HTTP_METHOD_NOT_ALLOWED)
    MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
  const MHD_Result r = MHD_queue_response(connection, status, response);
  MHD_destroy_response(response);
  return r;
}

MHD_Result CountHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
  auto* total = static_cast<std::size_t*>(cls);
  *total += std::strlen(key) + (value ? std::strlen(value) : 0) + 4;
  return MHD_YES;
}

MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                     const char*, const char* upload, size_t* uploadSize, void** state) {
  auto* server = static_cast<CBoardServer*>(cls);
  // Only the players' writes have a body (BoardWrites.cpp); any other request is answered
  // as soon as its head is in.
  if (std::string_view(method) == MHD_HTTP_METHOD_POST)
    return ToResult(server->Write(connection, url, upload, uploadSize, state));
  if (*uploadSize) *uploadSize = 0;
  return ToResult(server->Answer(connection, url, method));
}

ssize_t OnStreamRead(void* cls, uint64_t, char* buffer, size_t max) {
  auto* stream = static_cast<CBoardServer::Stream*>(cls);
  return stream->server->ReadStream(*stream, buffer, max);
}

void OnStreamFree(void* cls) { delete static_cast<CBoardServer::Stream*>(cls); }

void OnConnection(void* cls, MHD_Connection* connection, void**,
                  MHD_ConnectionNotificationCode code) {
  auto* server = static_cast<CBoardServer*>(cls);
  if (code == MHD_CONNECTION_NOTIFY_STARTED)
    server->Opened(connection);
  else
    server->Closed(connection);
}

void OnCompleted(void* cls, MHD_Connection* connection, void** state,
                 MHD_RequestTerminationCode) {
  static_cast<CBoardServer*>(cls)->Answered(connection);
  FreeWriteBody(*state);
  *state = nullptr;
}

int SocketOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  return info ? info->connect_fd : -1;
}

// Whether the client closed or reset its side.
bool PeerGone(int fd) {
  pollfd p{fd, POLLRDHUP, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

// Bytes written to the socket that the client has not acknowledged yet.
int Unsent(int fd) {
  int n = 0;
  return ioctl(fd, SIOCOUTQ, &n) == 0 ? n : 0;
}

std::string SystemReason(int error) { return std::strerror(error); }

bool AcceptsGzip(MHD_Connection* connection) {
  return TakesGzip(
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING));
}

// A request that announces a body keeps its head's deadline: nothing is ever read from a
// body, so it must not trickle in either.
bool BodyAnnounced(MHD_Connection* connection) {
  const char* length =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
  return (length && std::string_view(length) != "0") ||
         MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                     MHD_HTTP_HEADER_TRANSFER_ENCODING);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The text as a gzip member; the text itself when zlib fails.
std::shared_ptr<const std::string> Gzip(const std::string& text, bool* ok) {
  z_stream z{};
  *ok = false;
  if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return std::make_shared<const std::string>(text);
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int r = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (r != Z_STREAM_END) return std::make_shared<const std::string>(text);
  *ok = true;
  return std::make_shared<const std::string>(std::move(out));
}

// Raw deflate blocks of the text, ended by a full flush: such pieces, each made by a fresh
// compressor, follow one another as one deflate stream, so an event compressed once serves
// every compressed stream.
std::string DeflatePiece(const std::string& text) {
  z_stream z{};
  if (deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out(deflateBound(&z, text.size()) + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int r = deflate(&z, Z_FULL_FLUSH);
  const bool done = r == Z_OK && z.avail_in == 0 && z.avail_out > 0;
  out.resize(z.total_out);
  deflateEnd(&z);
  return done ? out : std::string();
}

// A gzip header with no name and no time; the member's end never comes, the stream being
// endless.
const std::string kGzipHeader("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);

// Connection threads give way to the desk's: serving phones never slows the planning.
void YieldToTheDesk() {
  thread_local bool done = false;
  if (done) return;
  done = true;
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
}

}  // namespace

bool TakesGzip(const char* acceptEncoding) {
  if (!acceptEncoding) return false;
  int named = -1;  // -1: gzip not named; else whether a weight above 0 was given it
  bool any = false;
  std::string_view rest(acceptEncoding);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    const std::size_t semicolon = item.find(';');
    const std::string_view coding = Trim(item.substr(0, semicolon));
    // The weight, read without the locale: above 0 when any of its digits is.
    bool weighted = true;
    for (std::string_view params = semicolon == std::string_view::npos
                                       ? std::string_view()
                                       : item.substr(semicolon + 1);
         !params.empty();) {
      const std::size_t next = params.find(';');
      const std::string_view param = Trim(params.substr(0, next));
      params = next == std::string_view::npos ? std::string_view() : params.substr(next + 1);
      if (param.size() < 2 || !SameLetters(param.substr(0, 2), "q=")) continue;
      weighted = std::any_of(param.begin() + 2, param.end(),
                             [](char c) { return c >= '1' && c <= '9'; });
    }
    if (SameLetters(coding, "gzip") || SameLetters(coding, "x-gzip"))
      named = std::max(named, weighted ? 1 : 0);
    else if (coding == "*")
      any = weighted;
  }
  return named >= 0 ? named == 1 : any;
}

CBoardServer::CBoardServer() = default;

CBoardServer::~CBoardServer() { Stop(); }

std::string CBoardServer::Start(int port, const std::string& address,
                                const BoardServerLimits& limits) {
  Stop();
  if (port < 0 || port > 65535) return "port " + std::to_string(port) + " invalide";
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = AF_INET;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
  if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
    family = AF_INET6;
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof(sockaddr_in6);
  } else {
    return "adresse invalide : " + address;
  }

  // The socket is ours to open, so a port in use is told in the system's words.
  const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return SystemReason(errno);
  const int yes = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(fd, 128) != 0) {
    const int error = errno;
    close(fd);
    return address + ":" + std::to_string(port) + " : " + SystemReason(error);
  }
  sockaddr_storage bound{};
  socklen_t boundLength = sizeof bound;
  getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLength);
  port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                  : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);

  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  limits_ = limits;
  address_ = address;
  {
    std::lock_guard lock(watchMutex_);
    watchStop_ = false;
    heads_.clear();
  }
  watchdog_ = std::thread([this] { Watchdog(); });
  etagPrefix_ = std::to_string(std::time(nullptr)) + "-" + std::to_string(getpid());
  // A thread per connection: a slow client holds its own thread, never another's.
  daemon_ = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL |
          (family == AF_INET6 ? MHD_USE_IPv6 : 0),
      0, nullptr, nullptr, &OnRequest, this, MHD_OPTION_LISTEN_SOCKET, fd,
      MHD_OPTION_CONNECTION_LIMIT, limits.maxConnections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
      limits.maxPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, limits.idleSeconds,
      // Room for the request head up to the limit, the answer's head and a little more;
      // beyond it the library itself refuses the request.
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(limits.maxHeaderBytes + 8192),
      MHD_OPTION_THREAD_STACK_SIZE, static_cast<size_t>(256 * 1024),
      MHD_OPTION_NOTIFY_CONNECTION, &OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED,
      &OnCompleted, this, MHD_OPTION_END);
  if (!daemon_) {
    close(fd);
    port_ = 0;
    StopWatchdog();
    return "le serveur n'a pas pu d\xC3\xA9marrer sur " + address + ":" + std::to_string(port);
  }
  return {};
}

void CBoardServer::Stop() {
  if (!daemon_) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  MHD_stop_daemon(daemon_);  // closes the listening socket and joins the connections
  daemon_ = nullptr;
  port_ = 0;
  StopWatchdog();
}

void CBoardServer::StopWatchdog() {
  {
    std::lock_guard lock(watchMutex_);
    watchStop_ = true;
  }
  watchWake_.notify_all();
  if (watchdog_.joinable()) watchdog_.join();
}

void CBoardServer::Opened(MHD_Connection* connection) {
  {
    std::lock_guard lock(watchMutex_);
    heads_[connection] = {SocketOf(connection), Clock::now() + std::chrono::seconds(limits_.idleSeconds)};
  }
  watchWake_.notify_all();
}

void CBoardServer::Closed(MHD_Connection* connection) {
  // Called before the library closes the socket, so the watchdog never shuts a reused one.
  std::lock_guard lock(watchMutex_);
  heads_.erase(connection);
}

void CBoardServer::Answered(MHD_Connection* connection) {
  // The next request on a kept-alive connection has the same time for its head.
  {
    std::lock_guard lock(watchMutex_);
    const auto it = heads_.find(connection);
    if (it == heads_.end()) return;
    it->second.deadline = Clock::now() + std::chrono::seconds(limits_.idleSeconds);
  }
  watchWake_.notify_all();
}

void CBoardServer::Watchdog() {
  std::unique_lock lock(watchMutex_);
  while (!watchStop_) {
    const auto now = Clock::now();
    auto next = Clock::time_point::max();
    for (auto& [connection, watch] : heads_) {
      if (watch.deadline <= now) {
        // The library sees the client leave and closes the connection on its own thread.
        shutdown(watch.fd, SHUT_RDWR);
        watch.deadline = Clock::time_point::max();
      } else {
        next = std::min(next, watch.deadline);
      }
    }
    if (next == Clock::time_point::max())
      watchWake_.wait(lock);
    else
      watchWake_.wait_until(lock, next);
  }
}

void CBoardServer::Publish(std::shared_ptr<const BoardSnapshot> snapshot) {
  {
    std::lock_guard lock(mutex_);
    if (writes_) writes_->Published(snapshot);
    latest_ = std::move(snapshot);
  }
  changed_.notify_all();
}

std::shared_ptr<const BoardSnapshot> CBoardServer::Latest() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

int CBoardServer::Answer(MHD_Connection* connection, const char* url, const char* method) {
  YieldToTheDesk();
  const std::string_view m(method);
  if (m != MHD_HTTP_METHOD_GET && m != MHD_HTTP_METHOD_HEAD)
    return Queue(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "M\xC3\xA9thode non permise\n",
                 "text/plain; charset=utf-8");
  if (!BodyAnnounced(connection)) {
    std::lock_guard lock(watchMutex_);
    if (const auto it = heads_.find(connection); it != heads_.end())
      it->second.deadline = Clock::time_point::max();
  }
  std::size_t headBytes = std::strlen(url) + std::strlen(method) + 12;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, &CountHeader, &headBytes);
  if (headBytes > limits_.maxHeaderBytes)
    return Queue(connection, 431, "En-t\xC3\xAAtes trop longs\n", "text/plain; charset=utf-8");

  const std::string_view path(url);
  const auto snapshot = Latest();
  if (path == "/") {
    const char* ecran = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "ecran");
    int screen = 0;
    if (ecran && std::string_view(ecran) == "1") {
      const char* number =
          MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "page");
      const long n = number ? std::strtol(number, nullptr, 10) : 1;
      screen = n >= 1 && n <= 1000 ? static_cast<int>(n) : 1;
    }
    const bool gzip = AcceptsGzip(connection);
    const Text page = Page(snapshot, screen, gzip);
    return Queue(connection, MHD_HTTP_OK, *page, "text/html; charset=utf-8", nullptr,
                 gzip && page->size() > 2 && (*page)[0] == '\x1f');
  }
  if (path == "/board.json") {
    if (!snapshot)
      return Queue(connection, MHD_HTTP_SERVICE_UNAVAILABLE, "{}", "application/json");
    // Each form of the answer has its own tag.
    const Text gz = AcceptsGzip(connection) ? JsonGzip(snapshot) : nullptr;
    const std::string etag = "\"" + etagPrefix_ + "-" + std::to_string(snapshot->version) +
                             (gz ? "-gz\"" : "\"");
    const char* match =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_IF_NONE_MATCH);
    if (match && std::string_view(match).find(etag) != std::string_view::npos)
      return Queue(connection, MHD_HTTP_NOT_MODIFIED, "", nullptr, etag.c_str());
    return Queue(connection, MHD_HTTP_OK, gz ? *gz : snapshot->json,
                 "application/json; charset=utf-8", etag.c_str(), gz != nullptr);
  }
  if (path == "/events") {
    auto* stream = new Stream{};
    stream->server = this;
    stream->gzip = AcceptsGzip(connection);
    stream->fd = SocketOf(connection);
    if (stream->fd >= 0)
      setsockopt(stream->fd, SOL_SOCKET, SO_SNDBUF, &kStreamSendBuffer, sizeof kStreamSendBuffer);
    MHD_Response* response = MHD_create_response_from_callback(
        MHD_SIZE_UNKNOWN, 32 * 1024, &OnStreamRead, stream, &OnStreamFree);
    if (!response) {
      delete stream;
      return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE,
                            "text/event-stream; charset=utf-8");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-cache");
    if (stream->gzip)
      MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_ENCODING, "gzip");
    MHD_add_response_header(response, MHD_HTTP_HEADER_VARY, "Accept-Encoding");
    // While the library itself waits to write (the client's buffers full), its own timer
    // drops a client that takes nothing; while the stream waits, NextEvent does. The timer
    // does not run while the stream waits, but counts that wait when it ends, so it must
    // outlast the longest one (a keep-alive's).
    MHD_set_connection_option(
        connection, MHD_CONNECTION_OPTION_TIMEOUT,
        std::max(limits_.streamStallSeconds, limits_.keepAliveSeconds + 2));
    const MHD_Result r = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return r;
  }
  return Queue(connection, MHD_HTTP_NOT_FOUND, "Page introuvable\n",
               "text/plain; charset=utf-8");
}

void CBoardServer::Forget(const BoardSnapshot& s) {
  if (renderedVersion_ == s.version) return;
  renderedVersion_ = s.version;
  pageBoard_.reset();
  pageGzip_.clear();
  jsonGzip_.reset();
  eventGzip_.reset();
}

CBoardServer::Text CBoardServer::Page(const std::shared_ptr<const BoardSnapshot>& snapshot,
                                      int screen, bool gzip) {
  if (!snapshot)
    return std::make_shared<const std::string>(BoardPage(nullptr, screen ? 1 : 0));
  std::lock_guard lock(renderedMutex_);
  Forget(*snapshot);
  if (!pageBoard_) {
    pageBoard_ = std::make_shared<const std::string>(RenderBoardHtml(snapshot->json));
    int courts = 0;
    for (auto at = pageBoard_->find(kCourtCard); at != std::string::npos;
         at = pageBoard_->find(kCourtCard, at + 1))
      ++courts;
    screenPages_ = std::max(1, (courts + kScreenCourtsPerPage - 1) / kScreenCourtsPerPage);
  }
  // A page past the last (a screen left on while courts were removed) is the first.
  if (screen && (screen < 1 || screen > screenPages_)) screen = 1;
  if (!gzip)
    return std::make_shared<const std::string>(BoardPage(pageBoard_.get(), screen, screenPages_));
  Text& cached = pageGzip_[screen];
  if (!cached) {
    bool ok = false;
    cached = Gzip(BoardPage(pageBoard_.get(), screen, screenPages_), &ok);
  }
  return cached;
}

CBoardServer::Text CBoardServer::EventGzip(const std::shared_ptr<const BoardSnapshot>& snapshot) {
  std::lock_guard lock(renderedMutex_);
  Forget(*snapshot);
  if (!eventGzip_) {
    eventGzip_ = std::make_shared<const std::string>(DeflatePiece(
        "event: board\nid: " + std::to_string(snapshot->version) + "\ndata: " + snapshot->json +
        "\n\n"));
  }
  return eventGzip_;
}

CBoardServer::Text CBoardServer::JsonGzip(const std::shared_ptr<const BoardSnapshot>& snapshot) {
  std::lock_guard lock(renderedMutex_);
  Forget(*snapshot);
  if (!jsonGzip_) {
    bool ok = false;
    Text gz = Gzip(snapshot->json, &ok);
    if (!ok) return nullptr;
    jsonGzip_ = std::move(gz);
  }
  return jsonGzip_;
}

bool CBoardServer::NextEvent(Stream& stream, bool* drop) {
  *drop = false;
  const auto stall = std::chrono::seconds(limits_.streamStallSeconds);
  const auto keepAliveAt = Clock::now() + std::chrono::seconds(limits_.keepAliveSeconds);
  std::shared_ptr<const BoardSnapshot> next;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) return false;
    lock.unlock();
    const auto now = Clock::now();
    const bool gone = stream.fd >= 0 && PeerGone(stream.fd);
    const int unsent = stream.fd >= 0 ? Unsent(stream.fd) : 0;
    lock.lock();
    if (gone) {
      *drop = true;
      return false;
    }
    if (unsent == 0 || unsent < stream.unsent) stream.lastTaken = now;
    stream.unsent = unsent;
    // Nothing more goes out before the client has taken what was sent: a stream holds one
    // event at most, and the one it sends next is the latest.
    if (unsent > 0) {
      if (now - stream.lastTaken >= stall) {
        *drop = true;
        return false;
      }
    } else if (latest_ && (stream.first || latest_->version != stream.version)) {
      next = latest_;  // the first event carries the board as it is, the next ones each change
      break;
    } else if (now >= keepAliveAt) {
      break;
    }
    const auto look = now + kStreamLook;
    changed_.wait_until(lock, unsent ? look : std::min(look, keepAliveAt));
  }
  lock.unlock();

  static const std::string kRetry = "retry: 3000\n";
  static const std::string kKeepAlive = ": ok\n\n";
  if (stream.gzip) {
    static const std::string kRetryPiece = DeflatePiece(kRetry);
    static const std::string kKeepAlivePiece = DeflatePiece(kKeepAlive);
    if (stream.first) stream.head = kGzipHeader + kRetryPiece;
    if (next) {
      stream.version = next->version;
      stream.body = EventGzip(next);
    } else {
      stream.head += kKeepAlivePiece;
    }
  } else {
    if (stream.first) stream.head = kRetry;
    if (next) {
      stream.version = next->version;
      stream.head += "event: board\nid: " + std::to_string(next->version) + "\ndata: ";
      stream.body = std::shared_ptr<const std::string>(next, &next->json);
      stream.tail = "\n\n";
    } else {
      stream.head += kKeepAlive;
    }
  }
  stream.first = false;
  return true;
}

long CBoardServer::ReadStream(Stream& stream, char* buffer, std::size_t max) {
  if (stream.sent >= stream.Size()) {
    stream.head.clear();
    stream.body.reset();
    stream.tail.clear();
    stream.sent = 0;
    bool drop = false;
    if (!NextEvent(stream, &drop)) {
      if (!drop) return MHD_CONTENT_READER_END_OF_STREAM;
      // Reset, not closed: a polite close would wait behind the bytes the client never
      // takes, and the system would hold them on.
      const linger abort{1, 0};
      if (stream.fd >= 0) setsockopt(stream.fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
      return MHD_CONTENT_READER_END_WITH_ERROR;
    }
  }
  // Copies from head, body and tail as one run of bytes.
  std::size_t n = 0;
  std::size_t at = stream.sent;
  const std::string_view parts[] = {
      stream.head, stream.body ? std::string_view(*stream.body) : std::string_view(),
      stream.tail};
  for (std::string_view part : parts) {
    if (at >= part.size()) {
      at -= part.size();
      continue;
    }
    const std::size_t take = std::min(max - n, part.size() - at);
    std::memcpy(buffer + n, part.data() + at, take);
    n += take;
    at = 0;
    if (n == max) break;
  }
  stream.sent += n;
  return static_cast<long>(n);
}

namespace {

// What a browser without a script does: reload the board now and then; the clubhouse screen
// shows its courts a page at a time, each reload bringing the next page.
std::string NoScript(int screen, int screenPages) {
  if (!screen) return "<meta http-equiv=\"refresh\" content=\"30\">";
  const int first = (screen - 1) * kScreenCourtsPerPage + 1;
  const int next = screen % screenPages + 1;
  return "<meta http-equiv=\"refresh\" content=\"" + std::to_string(kScreenTurnSeconds) +
         ";url=/?ecran=1&amp;page=" + std::to_string(next) +
         "\"><style>"
         // The page's courts side by side, in type that lets them fit the screen.
         "body.ecran{font-size:min(28px,1.4vw,2.3vh)}"
         "body.ecran .courts{grid-template-columns:repeat(" +
         std::to_string(kScreenCourtsPerPage) +
         ",minmax(0,1fr))}"
         "body.ecran .court:not(:nth-child(n+" +
         std::to_string(first) + "):nth-child(-n+" +
         std::to_string(first + kScreenCourtsPerPage - 1) + ")){display:none}</style>";
}

}  // namespace

std::string BoardPage(const std::string* boardHtml, int screen, int screenPages) {
  const std::string_view page = kBoardPageHtml;
  const std::string noScript = NoScript(screen, std::max(1, screenPages));
  // The page's texts go with it, so that its script has them before the first board.
  const std::string texts = BoardTextsJson();
  const std::string none =
      "<p class=\"empty\">" + EscapeHtml(BoardTextOf("aucunPlanning")) + "</p>";
  std::string out;
  out.reserve(page.size() + std::strlen(kBoardPageCss) + std::strlen(kBoardPageJs) +
              texts.size() + (boardHtml ? boardHtml->size() : 0) + 64);
  // The template's markers, in the order they appear.
  struct Part {
    std::string_view marker;
    std::string text;
  };
  const Part parts[] = {
      {"@@LANG@@", EscapeHtml(BoardTextOf("langue"))},
      {"@@TITLE@@", EscapeHtml(BoardTextOf("titre"))},
      {"@@STYLE@@", kBoardPageCss},
      {"@@NOSCRIPT@@", noScript},  // after the style, which it overrides
      {"@@MODE@@", screen ? "ecran" : "mobile"},
      {"@@BOARD@@", boardHtml ? *boardHtml : none},
      {"@@TEXTES@@", texts},  // JSON whose "<" are escaped: it cannot end its script element
      {"@@SCRIPT@@", kBoardPageJs},
  };
  std::size_t from = 0;
  for (const auto& part : parts) {
    const std::size_t at = page.find(part.marker, from);
    if (at == std::string_view::npos) continue;
    out.append(page.substr(from, at - from));
    out.append(part.text);
    from = at + part.marker.size();
  }
  out.append(page.substr(from));
  return out;
}

std::vector<std::string> LocalAddresses() {
  std::vector<std::string> lan, other;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  // Bridges of containers and virtual machines, and tunnels, are no club network.
  const auto virtualInterface = [](const char* name) {
    for (const char* prefix : {"docker", "veth", "br-", "virbr", "lxc", "vmnet", "tun", "wg"})
      if (std::strncmp(name, prefix, std::strlen(prefix)) == 0) return true;
    return false;
  };
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    if (!(a->ifa_flags & IFF_UP) || (a->ifa_name && virtualInterface(a->ifa_name))) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    const std::uint32_t ip = ntohl(in->sin_addr.s_addr);
    if ((ip >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    const bool privateRange = (ip >> 24) == 10 || (ip >> 20) == 0xAC1 || (ip >> 16) == 0xC0A8;
    (privateRange ? lan : other).push_back(text);
  }
  freeifaddrs(list);
  lan.insert(lan.end(), other.begin(), other.end());
  return lan;
}

}  // namespace tressil
