/*
 * Handles the court board's two player writes, from the HTTP layer to the desk.
 * CBoardServer::Write gathers a POST body across the library's calls, keeping it per request in a
 * WriteBody, and once the body is complete hands a Request and the latest snapshot to
 * CBoardWrites::Handle. Handle checks in a fixed order (open, origin, rate limit, size, parse, day
 * code, then for results the board version) and only then proposes the write to the desk and waits
 * for its receipt. Published and Stale share a queue of unread snapshots under indexMutex_, from
 * which Stale learns since which version each match has kept its present JSON.
 */
#include "board/BoardWrites.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <future>
#include <string_view>

#include "board/BoardServer.h"
#include "text/Strings.h"

namespace tressil {

namespace {

// `motif` tells the page which of the 403s it is, whatever the reason's words.
std::string ErrorJson(const std::string& reason, const char* motif = nullptr) {
  nlohmann::json j;
  j["erreur"] = reason;
  if (motif) j["motif"] = motif;
  // Bytes that are not valid UTF-8 in the reason are replaced, so dump does not throw on them.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Compares byte by byte, ignoring ASCII case; the cast to unsigned char keeps tolower defined for
// bytes above 127, and different lengths never match.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Each match's JSON by its id, as the page sees it on the courts and in the results.
std::unordered_map<std::string, std::string> MatchForms(const std::string& json) {
  std::unordered_map<std::string, std::string> forms;
  // Parsed without exceptions: a snapshot whose JSON does not parse, or is not an object, yields
  // an empty map.
  const nlohmann::json board = nlohmann::json::parse(json, nullptr, false);
  if (!board.is_object()) return forms;
  const auto take = [&](const nlohmann::json& list) {
    if (!list.is_array()) return;
    for (const auto& m : list) {
      if (!m.is_object() || !m.contains("id") || !m["id"].is_string()) continue;
      // A match listed twice, say on a court and in the results, gets both dumps joined under one
      // id, so a change in either copy changes its form.
      forms[m["id"].get<std::string>()] +=
          m.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  };
  // Only each court's enCours and suivants lists and the top-level resultats are read; Stale
  // answers "absent" for a match found anywhere else.
  if (const auto courts = board.find("courts"); courts != board.end() && courts->is_array())
    for (const auto& c : *courts) {
      if (!c.is_object()) continue;
      if (c.contains("enCours")) take(c["enCours"]);
      if (c.contains("suivants")) take(c["suivants"]);
    }
  if (board.contains("resultats")) take(board["resultats"]);
  return forms;
}

}  // namespace

bool SameOrigin(const char* origin, const char* host) {
  if (!origin || !host || !*host) return false;
  std::string_view o(origin);
  // The page is served over plain HTTP on the club's network, or behind a proxy over HTTPS.
  for (std::string_view scheme : {"http://", "https://"})
    if (o.size() > scheme.size() && SameLetters(o.substr(0, scheme.size()), scheme))
      return SameLetters(o.substr(scheme.size()), host);
  return false;
}

CBoardWrites::CBoardWrites(IBoardDesk& desk, WriteLimits limits) : desk_(desk), limiter_(limits) {}

void CBoardWrites::Configure(BoardWriteSettings settings) {
  std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

BoardWriteSettings CBoardWrites::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

// The snapshot is only queued here; its JSON is parsed when a result reaches Stale.
void CBoardWrites::Published(const std::shared_ptr<const BoardSnapshot>& snapshot) {
  if (!snapshot) return;
  std::lock_guard lock(indexMutex_);
  unread_.push_back(snapshot);
  // A burst of changes between two results: the oldest go unread, and a match that changed
  // in them counts as changed at the next one read (a 409 too many, never one too few).
  while (unread_.size() > 8) unread_.pop_front();
}

std::string CBoardWrites::Stale(const MatchKey& key, std::uint64_t version,
                                const std::shared_ptr<const BoardSnapshot>& latest) {
  if (!latest) return "pas de tableau publié";
  // A version above the latest snapshot's cannot have been shown by this server, so the page is
  // told to reload.
  if (version > latest->version) return "version du tableau inconnue : rechargez la page";
  std::lock_guard lock(indexMutex_);
  // The latest snapshot is queued unless it is already the newest unread one, so the index reaches
  // it even if Published never saw it.
  if (unread_.empty() || unread_.back() != latest) unread_.push_back(latest);
  while (!unread_.empty()) {
    const auto s = unread_.front();
    unread_.pop_front();
    // Read oldest first; a snapshot not newer than indexed_ is dropped, so one queued twice counts
    // once.
    if (s->version <= indexed_) continue;
    auto forms = MatchForms(s->json);
    std::unordered_map<std::string, MatchSeen> next;
    for (auto& [id, form] : forms) {
      const auto before = matches_.find(id);
      // New or changed since the last snapshot read; the first one read is where the
      // server's knowledge starts.
      const std::uint64_t since = before != matches_.end() && before->second.form == form
                                      ? before->second.since
                                      : s->version;
      next[id] = {std::move(form), since};
    }
    // Replaced whole, so a match gone from a snapshot is forgotten and, if it comes back, counts
    // as changed at that version.
    matches_ = std::move(next);
    indexed_ = s->version;
  }
  const auto it = matches_.find(FormatMatchKey(key));
  if (it == matches_.end()) return "match absent du tableau : rechargez la page";
  // Example: a match unchanged from version 3 and rewritten at version 6 has since = 6; a score
  // sent from a page built at version 5 gets 409, one from version 6 or later passes.
  if (version < it->second.since) return "le match a changé depuis : rechargez la page";
  return {};
}

CBoardWrites::Reply CBoardWrites::Refuse(const Request& request, int status,
                                         const std::string& reason, const char* motif) {
  // Every refusal made through here leaves one desk line with the address, status and reason.
  desk_.Note(FormatText(LoadString(IDS_BOARD_WRITE_REFUSED).c_str(), request.address.c_str(),
                        status, reason.c_str()));
  return {status, ErrorJson(reason, motif)};
}

CBoardWrites::Reply CBoardWrites::Handle(const Request& request,
                                         const std::shared_ptr<const BoardSnapshot>& latest) {
  // A copy taken once, so a Configure during this request cannot mix old and new settings.
  const BoardWriteSettings settings = Settings();
  const bool arrival = request.kind == PlayerWriteKind::Arrival;
  if (arrival ? !settings.arrivals : !settings.results)
    return Refuse(request, 403,
                  arrival ? "le signalement des arrivées est fermé" : "la saisie des résultats est fermée",
                  "ferme");
  // Checked before the limiter, so a cross-origin post is refused without reaching Admit.
  if (!SameOrigin(request.origin, request.host))
    return Refuse(request, 403, "origine refusée : envoyez depuis la page du tableau", "origine");
  const auto now = std::chrono::steady_clock::now();
  // The limiter's refusal carries its own status and reason, is noted with its own desk line and
  // has no motif.
  if (const WriteVerdict admitted = limiter_.Admit(request.address, now); !admitted.Ok()) {
    desk_.Note(FormatText(LoadString(IDS_BOARD_WRITE_LIMITED).c_str(), request.address.c_str()));
    return {admitted.status, ErrorJson(admitted.reason)};
  }
  if (request.tooLarge) return Refuse(request, 413, "corps trop long : 2 Ko au plus");
  PlayerWrite write;
  if (const WriteVerdict v = ParsePlayerWrite(request.kind, request.body, &write); !v.Ok())
    return Refuse(request, v.status, v.reason);
  // Only a wrong code reaches WrongCode; once it answers true the motif becomes "essais" so the
  // page can tell the address is shut out.
  if (!SameCode(settings.code, write.code)) {
    const bool shut = limiter_.WrongCode(request.address, now);
    return Refuse(request, 403,
                  shut ? "code erroné : trop d'essais, réessayez dans 10 minutes" : "code erroné",
                  shut ? "essais" : "code");
  }
  // Arrivals carry no match, so only results are checked against the board's version.
  if (!arrival)
    if (const std::string stale = Stale(write.match, write.version, latest); !stale.empty())
      return Refuse(request, 409, stale);

  // The desk answers on its thread; the promise outlives a late answer.
  auto promise = std::make_shared<std::promise<ProposalReceipt>>();
  std::future<ProposalReceipt> answer = promise->get_future();
  desk_.Propose(write, request.address,
                [promise](const ProposalReceipt& r) { promise->set_value(r); });
  // On timeout the page gets 503 while the desk may still act on the write later; its receipt then
  // lands in the shared promise and is dropped.
  if (answer.wait_for(deskWait) != std::future_status::ready)
    return Refuse(request, 503, "le bureau ne répond pas : réessayez");
  const ProposalReceipt receipt = answer.get();
  // Any receipt status other than 202 goes to the page with the desk's own reason.
  if (receipt.status != 202) return Refuse(request, receipt.status, receipt.reason);
  desk_.Note(arrival ? FormatText(LoadString(IDS_BOARD_WRITE_ARRIVAL).c_str(),
                                  request.address.c_str(), static_cast<int>(write.player))
                     : FormatText(LoadString(IDS_BOARD_WRITE_RESULT).c_str(),
                                  request.address.c_str(), FormatMatchKey(write.match).c_str()));
  nlohmann::json j;
  j["ok"] = true;
  j["id"] = receipt.id;
  // "bureau" is sent only for arrivals and "conflit" only for results.
  if (arrival) j["bureau"] = receipt.office;
  if (!arrival) j["conflit"] = receipt.conflict;
  if (receipt.confirmed) j["confirme"] = true;
  return {202, j.dump()};
}

// ---------------------------------------------------------------- the server's end

namespace {

// A write's body as it comes in, kept in the library's per-request state.
struct WriteBody {
  std::string bytes;
  bool tooLarge = false;
  bool answered = false;  // refused before its body: what comes is thrown away
};

MHD_Result Send(MHD_Connection* connection, int status, const std::string& json) {
  // The JSON is copied into the response, so the caller's string may go once this returns.
  MHD_Response* response = MHD_create_response_from_buffer(
      json.size(), const_cast<char*>(json.data()), MHD_RESPMEM_MUST_COPY);
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json; charset=utf-8");
  MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
  MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
  // A 405 names the methods the board does accept.
  if (status == MHD_HTTP_METHOD_NOT_ALLOWED)
    MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
  const MHD_Result r = MHD_queue_response(connection, static_cast<unsigned>(status), response);
  // Released right after queuing; the queued response is kept by the connection.
  MHD_destroy_response(response);
  return r;
}

std::string ClientAddress(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  // Yields "?" when the library gives no address or the family is neither IPv4 nor IPv6.
  if (!info || !info->client_addr) return "?";
  char text[INET6_ADDRSTRLEN] = {};
  const sockaddr* a = info->client_addr;
  if (a->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
  else if (a->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
  return text[0] ? text : "?";
}

}  // namespace

// Deletes the WriteBody that Write leaves in the library's per-request state.
void FreeWriteBody(void* state) { delete static_cast<WriteBody*>(state); }

void CBoardServer::SetWrites(CBoardWrites* writes) {
  std::lock_guard lock(mutex_);
  writes_ = writes;
  // Hands over the snapshot already published, so the new handler's index starts from the board as
  // it is.
  if (writes_ && latest_) writes_->Published(latest_);
}

// The library calls this for one request first with the headers only, then once per body chunk,
// then once with no data; *state carries the WriteBody between those calls.
int CBoardServer::Write(MHD_Connection* connection, const char* url, const char* upload,
                        std::size_t* uploadSize, void** state) {
  auto* body = static_cast<WriteBody*>(*state);
  // Once answered, further chunks are acknowledged and discarded, since a reply is already queued.
  if (body && body->answered) {
    *uploadSize = 0;
    return MHD_YES;
  }
  const std::string_view path(url);
  const bool arrival = path == "/arrivee";
  CBoardWrites* writes = nullptr;
  {
    std::lock_guard lock(mutex_);
    // The handler pointer is copied under the lock, then used without it.
    writes = writes_;
  }
  if (!body) {
    body = new WriteBody;
    *state = body;
    // The read-only board, and any other address, takes no write at all.
    if (!writes || (!arrival && path != "/resultat")) {
      body->answered = true;
      *uploadSize = 0;
      return Send(connection, MHD_HTTP_METHOD_NOT_ALLOWED,
                  ErrorJson("le tableau est en lecture seule ici"));
    }
    // A body announced too large is refused before it comes.
    const char* length =
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    // More than nine digits counts as too large without converting. A too-large length falls
    // through on this first call, whose upload size is zero, so the request is answered at once
    // (413 after the origin and rate checks) and the body is never kept.
    if (length && (std::strlen(length) > 9 || std::strtoul(length, nullptr, 10) > kPlayerWriteMaxBody))
      body->tooLarge = true;
    else
      return MHD_YES;
  }
  if (*uploadSize) {
    // Past the limit the rest is thrown away as it comes (the library answers only once
    // the body is in); the head's deadline bounds how long that may take.
    if (body->bytes.size() + *uploadSize > kPlayerWriteMaxBody) {
      body->tooLarge = true;
      body->bytes.clear();
    } else if (!body->tooLarge) {
      body->bytes.append(upload, *uploadSize);
    }
    *uploadSize = 0;
    return MHD_YES;
  }
  // The whole body is in: the head's deadline no longer runs while the desk is asked.
  {
    // Setting the farthest time point keeps the entry in heads_ but stops its deadline from
    // running out.
    std::lock_guard lock(watchMutex_);
    if (const auto it = heads_.find(connection); it != heads_.end())
      it->second.deadline = std::chrono::steady_clock::time_point::max();
  }
  CBoardWrites::Request request;
  request.kind = arrival ? PlayerWriteKind::Arrival : PlayerWriteKind::Result;
  request.address = ClientAddress(connection);
  // Either header pointer is null when absent, which SameOrigin refuses.
  request.origin = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, "Origin");
  request.host = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
  request.body = std::move(body->bytes);
  request.tooLarge = body->tooLarge;
  // Marked before Handle, so any later call for this request returns at once.
  body->answered = true;
  const CBoardWrites::Reply reply = writes->Handle(request, Latest());
  return Send(connection, reply.status, reply.json);
}

}  // namespace tressil
