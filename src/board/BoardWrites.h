#pragma once
// Writes from the court board's page: "Je suis arrivé" (POST /arrivee) and "Notre score"
// (POST /resultat). Checked here on the server's threads (origin, limits per address, body,
// code of the day, board version), then posted to the desk's thread as a proposal through
// IBoardDesk; the answer waits for the desk to have it. Nothing here touches the day.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "board/Board.h"
#include "board/PlayerWrites.h"
#include "document/Proposals.h"

namespace tressil {

// The board's way to the desk. Any thread.
class IBoardDesk {
 public:
  virtual ~IBoardDesk() = default;
  // Posts the write to the desk's thread; `done` is called once, on any thread, with what
  // the desk made of it.
  virtual void Propose(const PlayerWrite& write, const std::string& address,
                       std::function<void(const ProposalReceipt&)> done) = 0;
  // One line for the messages list: accepted, refused and rate-limited writes, never a code.
  virtual void Note(const std::string& line) = 0;
};

struct BoardWriteSettings {
  bool arrivals = false;  // Tressil.xml tableau/arrivees
  bool results = false;   // tableau/resultats
  std::string code;       // the code of the day; none: every write refused
};

class CBoardWrites {
 public:
  explicit CBoardWrites(IBoardDesk& desk, WriteLimits limits = {});

  // Any thread; the next write sees it (a changed code refuses the old one at once).
  void Configure(BoardWriteSettings settings);
  BoardWriteSettings Settings() const;
  // Each snapshot the server publishes, to know since which version each match is as it is.
  // Cheap: the snapshot is only kept for the next result to read.
  void Published(const std::shared_ptr<const BoardSnapshot>& snapshot);

  struct Reply {
    int status = 0;
    std::string json;  // {"ok":true,...} or {"erreur":"..."}
  };
  struct Request {
    PlayerWriteKind kind = PlayerWriteKind::Arrival;
    std::string address;
    const char* origin = nullptr;  // headers as received; nullptr when absent
    const char* host = nullptr;
    std::string body;
    bool tooLarge = false;  // more than kPlayerWriteMaxBody came
  };
  // The whole answer to one write, given the latest snapshot. Waits for the desk at most
  // `deskWait`.
  Reply Handle(const Request& request, const std::shared_ptr<const BoardSnapshot>& latest);

  std::chrono::milliseconds deskWait{5000};

 private:
  // `motif`: the refusal's kind for the page ("ferme", "origine", "code", "essais").
  Reply Refuse(const Request& request, int status, const std::string& reason,
               const char* motif = nullptr);
  // 0 when the match is as the writer saw it at `version`, else 409's reason.
  std::string Stale(const MatchKey& key, std::uint64_t version,
                    const std::shared_ptr<const BoardSnapshot>& latest);
  IBoardDesk& desk_;
  CWriteLimiter limiter_;
  mutable std::mutex mutex_;
  BoardWriteSettings settings_;
  // Snapshots not looked at yet, and for each match its last form and the version since
  // which it is so.
  std::mutex indexMutex_;
  std::deque<std::shared_ptr<const BoardSnapshot>> unread_;
  std::uint64_t indexed_ = 0;
  struct MatchSeen {
    std::string form;
    std::uint64_t since = 0;
  };
  std::unordered_map<std::string, MatchSeen> matches_;
};

// Whether a request's Origin names the host it was sent to (the page's own).
bool SameOrigin(const char* origin, const char* host);

}  // namespace tressil
