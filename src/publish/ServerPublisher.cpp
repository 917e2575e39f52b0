/*
 * Sends board snapshots to the web server from a worker thread through one libcurl handle. Publish
 * stores the newest snapshot under the mutex and wakes Run. Run sends the snapshot with SendWhole:
 * a PUT of the JSON, a PUT of the rendered page and a POST of an event. When idle, it polls the
 * event location and sends everything again if the channel is empty. Request turns each transfer
 * into an Outcome, and Report stores the resulting PublishStatus, calling the callback only when
 * the state changes or a new version is published; failures are retried after a doubling delay.
 */
#include "publish/ServerPublisher.h"

#include <curl/curl.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "board/BoardHtml.h"
#include "board/BoardServer.h"
#include "text/Strings.h"

namespace tressil {
namespace {

using Clock = std::chrono::steady_clock;

// The site's publishing locations (docs/deploy/tressil-board.conf).
constexpr const char* kPagePath = "publish/index.html";
constexpr const char* kJsonPath = "publish/board.json";
constexpr const char* kEventPath = "publish/events";
// Followed by the key to make the header line sent with every request.
constexpr const char* kKeyHeader = "X-Tressil-Key: ";

void InitCurlOnce() {
  // The function-local static runs curl_global_init once, even when publishers are built on
  // several threads.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

// The start of an answer, enough for nchan's channel information.
size_t Keep(char* data, size_t size, size_t count, void* out) {
  auto* body = static_cast<std::string*>(out);
  // Returning the full count tells libcurl the data was taken, since a shorter return would abort
  // the transfer; only about the first 4096 bytes are kept.
  if (body->size() < 4096) body->append(data, std::min<size_t>(size * count, 4096));
  return size * count;
}

// nchan's answer to GET on the publishing location: a channel without a message is empty
// (404 when nobody ever used it, "queued messages: 0" once a viewer has waited on it).
bool ChannelEmpty(long http, const std::string& body) {
  if (http == 404) return true;
  // The count is read just after the 16 characters of "queued messages:": with 200, "queued
  // messages: 0" gives true, "queued messages: 3" gives false, and a body without the text gives
  // false.
  const std::size_t at = body.find("queued messages:");
  return http == 200 && at != std::string::npos &&
         std::strtol(body.c_str() + at + 16, nullptr, 10) == 0;
}

std::string LocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // "HH:MM" is five characters plus the terminator, within 8.
  char text[8];
  std::strftime(text, sizeof text, "%H:%M", &tm);
  return text;
}

// These codes become the Certificate state, so the status names a TLS problem rather than an
// unreachable server.
bool IsCertificateError(CURLcode code) {
  switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The published, certificate and refused texts are formats filled with publishedAt or detail; the
// other states show a fixed text.
std::string StatusText(const PublishStatus& s) {
  using State = PublishStatus::State;
  switch (s.state) {
    case State::Waiting:
      return LoadString(IDS_PUBLISH_WAITING);
    case State::Published:
      return FormatText(LoadString(IDS_PUBLISHED).c_str(), s.publishedAt.c_str());
    case State::Unreachable:
      return LoadString(IDS_PUBLISH_UNREACHABLE);
    case State::KeyRefused:
      return LoadString(IDS_PUBLISH_KEY_REFUSED);
    case State::Certificate:
      return FormatText(LoadString(IDS_PUBLISH_CERTIFICATE).c_str(), s.detail.c_str());
    case State::Refused:
      return FormatText(LoadString(IDS_PUBLISH_REFUSED).c_str(), s.detail.c_str());
  }
  return {};
}

// Starts as Published, so a request counts as a success unless Request sets another state.
struct CServerPublisher::Outcome {
  PublishStatus::State state = PublishStatus::State::Published;
  long http = 0;
  std::string detail;
  std::string body;
  bool Ok() const { return state == PublishStatus::State::Published; }
};


CServerPublisher::CServerPublisher(std::string url, std::string key,
                                   std::function<void(const PublishStatus&)> onStatus,
                                   ServerPublisherOptions options)
    : url_(url.empty() || url.back() == '/' ? std::move(url) : std::move(url) + "/"),
      key_(std::move(key)),
      onStatus_(std::move(onStatus)),
      options_(std::move(options)) {
  InitCurlOnce();
  thread_ = std::thread([this] { Run(); });
}

CServerPublisher::~CServerPublisher() {
  {
    std::lock_guard lock(mutex_);
    // stop_ is set under the mutex so Run cannot miss it between checking its predicate and
    // starting to wait.
    stop_ = true;
  }
  wake_.notify_all();
  // Waits for any request in progress, which can last up to the timeout.
  thread_.join();
}

void CServerPublisher::Publish(std::shared_ptr<const BoardSnapshot> snapshot) {
  if (!snapshot) return;
  {
    std::lock_guard lock(mutex_);
    // A snapshot not yet sent is replaced, so only the latest goes out.
    pending_ = std::move(snapshot);
  }
  wake_.notify_all();
}

PublishStatus CServerPublisher::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void CServerPublisher::Report(PublishStatus status) {
  bool changed;
  {
    std::lock_guard lock(mutex_);
    // A failure repeated at each retry is told once, whatever the transport says of each
    // try (refused, then reset, then refused again is one outage); each new version published
    // is told.
    changed = status.state != status_.state ||
              (status.state == PublishStatus::State::Published && status.version != status_.version);
    status_ = status;
  }
  // The callback runs outside the lock, so it may call Status without deadlocking.
  if (changed && onStatus_) onStatus_(status);
}

CServerPublisher::Outcome CServerPublisher::Request(void* handle, const char* method,
                                                    const std::string& path,
                                                    const std::string& body,
                                                    const char* contentType) {
  CURL* curl = static_cast<CURL*>(handle);
  // Clears the options of the previous request, such as a PUT's body or custom method, so a
  // following GET carries none.
  curl_easy_reset(curl);  // keeps the open connection
  char error[CURL_ERROR_SIZE] = "";
  const std::string target = url_ + path;
  curl_easy_setopt(curl, CURLOPT_URL, target.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  // Keeps libcurl from using signals for its timeouts, which is needed when it runs on a thread
  // other than the main one.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options_.timeoutSeconds);
  std::string answer;
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Keep);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tressil");
  if (!options_.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_slist* headers = nullptr;
  const std::string keyLine = kKeyHeader + key_;
  headers = curl_slist_append(headers, keyLine.c_str());
  // An empty Expect header stops libcurl from waiting for a 100-continue answer before sending a
  // body.
  headers = curl_slist_append(headers, "Expect:");
  std::string typeLine;
  if (std::string_view(method) != "GET") {
    typeLine = std::string("Content-Type: ") + contentType;
    headers = curl_slist_append(headers, typeLine.c_str());
    // The custom method with POSTFIELDS sends the body as PUT or POST alike.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  const CURLcode code = curl_easy_perform(curl);
  // The header list is freed only after the transfer, since libcurl reads it while performing.
  curl_slist_free_all(headers);

  Outcome out;
  out.body = std::move(answer);
  using State = PublishStatus::State;
  if (code != CURLE_OK) {
    out.state = IsCertificateError(code) ? State::Certificate : State::Unreachable;
    // The error buffer carries the library's specific message; the generic text for the code is
    // used when the buffer is empty.
    out.detail = error[0] ? error : curl_easy_strerror(code);
    return out;
  }
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.http);
  // 401 and 403 give KeyRefused; any other code outside 200 to 299 gives Refused, so 500 gives the
  // detail "HTTP 500".
  if (out.http == 401 || out.http == 403) {
    out.state = State::KeyRefused;
  } else if (out.http < 200 || out.http > 299) {
    out.state = State::Refused;
    out.detail = "HTTP " + std::to_string(out.http);
  }
  return out;
}

CServerPublisher::Outcome CServerPublisher::SendWhole(void* curl, const BoardSnapshot& snapshot) {
  // The snapshot and the page first, so that a viewer who fetches on the event gets them.
  Outcome out = Request(curl, "PUT", kJsonPath, snapshot.json, "application/json; charset=utf-8");
  if (!out.Ok()) return out;
  const std::string html = RenderBoardHtml(snapshot.json);
  out = Request(curl, "PUT", kPagePath, BoardPage(html.empty() ? nullptr : &html),
                "text/html; charset=utf-8");
  if (!out.Ok()) return out;
  // nginx does not compress nchan's answers: a large board is only announced.
  const std::string event = snapshot.json.size() <= options_.maxEventBytes
                                ? snapshot.json
                                : "{\"version\":" + std::to_string(snapshot.version) +
                                      ",\"snapshot\":\"board.json\"}";
  return Request(curl, "POST", kEventPath, event, "application/json; charset=utf-8");
}

void CServerPublisher::Run() {
  // One handle serves every request so the connection can be kept; if creating it fails, the loop
  // only waits and sends nothing.
  CURL* curl = curl_easy_init();
  std::shared_ptr<const BoardSnapshot> current;
  bool failed = false;
  auto delay = options_.firstRetry;
  auto retryAt = Clock::now();
  auto nextCheck = Clock::now() + options_.checkEvery;
  std::unique_lock lock(mutex_);
  for (;;) {
    // After a failure nothing goes before the retry's time, whatever was published meanwhile.
    wake_.wait_until(lock, failed ? retryAt : nextCheck,
                     [&] { return stop_ || (pending_ && !failed); });
    if (stop_) break;
    const bool fresh = pending_ != nullptr;
    if (fresh) current = std::move(pending_);
    // Until anything is published there is nothing to check, so only the next check time moves on.
    if (!current || !curl) {
      nextCheck = Clock::now() + options_.checkEvery;
      continue;
    }
    const auto snapshot = current;
    // The mutex is released during the network calls so that Publish and Status never wait on a
    // transfer; a snapshot published meanwhile is taken on the next pass.
    lock.unlock();
    Outcome out;
    if (fresh || failed) {
      out = SendWhole(curl, *snapshot);
    } else {
      // Idle: is the board still there? A restarted server has lost it.
      out = Request(curl, "GET", kEventPath, {}, nullptr);
      // A 404 makes Ok() false, so it is let through here and ChannelEmpty decides whether to send
      // everything again.
      if ((out.Ok() || out.http == 404) && ChannelEmpty(out.http, out.body))
        out = SendWhole(curl, *snapshot);
    }
    // Status takes the mutex itself, which is why it is read while the lock is released.
    PublishStatus status = Status();
    if (out.Ok()) {
      failed = false;
      delay = options_.firstRetry;
      // A successful idle check keeps the old status and its time; only a new send, a recovery or
      // a new version records a new time.
      if (fresh || status.state != PublishStatus::State::Published ||
          status.version != snapshot->version) {
        status = {PublishStatus::State::Published, snapshot->version, LocalClock(), {}};
      }
    } else {
      failed = true;
      retryAt = Clock::now() + delay;
      // With the defaults the delays run 1 s, 2 s, 4 s and so on up to 60 s; a success resets them
      // to the first.
      delay = std::min(delay * 2, options_.maxRetry);
      // version and publishedAt keep the values of the last success.
      status.state = out.state;
      status.detail = out.detail;
    }
    Report(status);
    lock.lock();
    // Each pass, failed or not, moves the next idle check checkEvery ahead.
    nextCheck = Clock::now() + options_.checkEvery;
  }
  lock.unlock();
  if (curl) curl_easy_cleanup(curl);
}

}  // namespace tressil
