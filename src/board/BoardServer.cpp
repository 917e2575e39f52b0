#include "board/BoardServer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string_view>

#include "board/BoardHtml.h"
#include "board/BoardResources.h"

namespace tressil {

// One client on /events: what is left to send of the current event, and which snapshot
// it carries.
struct CBoardServer::Stream {
  CBoardServer* server;
  bool gzip = false;  // the whole stream is one gzip member, sent as it grows
  // The event being sent: head, a shared body (the snapshot's JSON or its compressed
  // event, never copied per client), tail.
  std::string head;
  std::shared_ptr<const std::string> body;
  std::string tail;
  std::size_t sent = 0;
  std::uint64_t version = 0;
  bool first = true;
  std::size_t Size() const { return head.size() + (body ? body->size() : 0) + tail.size(); }
};

namespace {

// Event streams get a longer silence than requests: a quiet stream sends a comment every
// keepAliveSeconds, so only a client that stops reading reaches this.
constexpr unsigned kStreamIdleSeconds = 60;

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
                     const char*, const char*, size_t* uploadSize, void** state) {
  // Nothing is ever read from a body: a request is answered as soon as its head is in.
  if (*uploadSize) *uploadSize = 0;
  (void)state;
  return ToResult(static_cast<CBoardServer*>(cls)->Answer(connection, url, method));
}

ssize_t OnStreamRead(void* cls, uint64_t, char* buffer, size_t max) {
  auto* stream = static_cast<CBoardServer::Stream*>(cls);
  return stream->server->ReadStream(*stream, buffer, max);
}

void OnStreamFree(void* cls) { delete static_cast<CBoardServer::Stream*>(cls); }

std::string SystemReason(int error) { return std::strerror(error); }

bool AcceptsGzip(MHD_Connection* connection) {
  const char* accepted =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
  return accepted && std::strstr(accepted, "gzip");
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
      MHD_OPTION_THREAD_STACK_SIZE, static_cast<size_t>(256 * 1024), MHD_OPTION_END);
  if (!daemon_) {
    close(fd);
    port_ = 0;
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
}

void CBoardServer::Publish(std::shared_ptr<const BoardSnapshot> snapshot) {
  {
    std::lock_guard lock(mutex_);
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
  std::size_t headBytes = std::strlen(url) + std::strlen(method) + 12;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, &CountHeader, &headBytes);
  if (headBytes > limits_.maxHeaderBytes)
    return Queue(connection, 431, "En-t\xC3\xAAtes trop longs\n", "text/plain; charset=utf-8");

  const std::string_view path(url);
  const auto snapshot = Latest();
  if (path == "/") {
    const char* ecran = MHD_lookup_connection_value(connection, MHD_GET_ARGUMENT_KIND, "ecran");
    const bool display = ecran && std::string_view(ecran) == "1";
    const bool gzip = AcceptsGzip(connection);
    const Text page = Page(snapshot, display, gzip);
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
    auto* stream = new Stream{this, AcceptsGzip(connection), {}, nullptr, {}, 0, 0, true};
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
    MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT, kStreamIdleSeconds);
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
  pageGzip_[0].reset();
  pageGzip_[1].reset();
  jsonGzip_.reset();
  eventGzip_.reset();
}

CBoardServer::Text CBoardServer::Page(const std::shared_ptr<const BoardSnapshot>& snapshot,
                                      bool display, bool gzip) {
  if (!snapshot) return std::make_shared<const std::string>(BoardPage(nullptr, display));
  std::lock_guard lock(renderedMutex_);
  Forget(*snapshot);
  if (!pageBoard_) pageBoard_ = std::make_shared<const std::string>(RenderBoardHtml(snapshot->json));
  if (!gzip) return std::make_shared<const std::string>(BoardPage(pageBoard_.get(), display));
  Text& cached = pageGzip_[display ? 1 : 0];
  if (!cached) {
    bool ok = false;
    cached = Gzip(BoardPage(pageBoard_.get(), display), &ok);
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

long CBoardServer::ReadStream(Stream& stream, char* buffer, std::size_t max) {
  if (stream.sent >= stream.Size()) {
    stream.head.clear();
    stream.body.reset();
    stream.tail.clear();
    stream.sent = 0;
    std::shared_ptr<const BoardSnapshot> next;
    {
      std::unique_lock lock(mutex_);
      const auto deadline =
          std::chrono::steady_clock::now() + std::chrono::seconds(limits_.keepAliveSeconds);
      // The first event carries the board as it is, the next ones each change.
      changed_.wait_until(lock, deadline, [&] {
        return stopping_ || (latest_ && (stream.first || latest_->version != stream.version));
      });
      if (stopping_) return MHD_CONTENT_READER_END_OF_STREAM;
      if (latest_ && (stream.first || latest_->version != stream.version)) next = latest_;
    }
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

std::string BoardPage(const std::string* boardHtml, bool display) {
  const std::string_view page = kBoardPageHtml;
  std::string out;
  out.reserve(page.size() + std::strlen(kBoardPageCss) + std::strlen(kBoardPageJs) +
              (boardHtml ? boardHtml->size() : 0) + 64);
  // The template's markers, in the order they appear.
  struct Part {
    std::string_view marker;
    std::string_view text;
  };
  const Part parts[] = {
      {"@@STYLE@@", kBoardPageCss},
      {"@@MODE@@", display ? "ecran" : "mobile"},
      {"@@BOARD@@", boardHtml ? std::string_view(*boardHtml)
                             : std::string_view("<p class=\"empty\">Aucun planning ouvert.</p>")},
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
