// Helper of the board page's writes test: a desk without a screen. It opens a day, serves its
// board on loopback with the players' writes on, and takes their proposals on its own thread
// between its own actions, as the desk does (the same core calls: CPlayerDesk, CBoardWrites,
// the desk's action queue). The test drives it through stdin, one line per command, and
// reads one line of answer per command on stdout ("erreur ..." when refused):
//
//   board_desk_tool DAY.tsl       prints "http://127.0.0.1:PORT/" once serving
//   call KEY [COURT]              the desk calls the match to a court (its own by default)
//   launch KEY                    the desk launches it
//   arrive KEY 1|2                the desk ticks a side's arrival
//   proposals                     the proposals waiting, as JSON
//   confirm-all                   confirms every proposal waiting
//   refuse ID                     refuses one
//   match KEY                     the match as the desk's day holds it, as JSON
//   code                          the code of the day
//   quit
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/BoardServer.h"
#include "board/BoardWrites.h"
#include "document/DeskAction.h"
#include "document/PlayerDesk.h"
#include "document/Ports.h"
#include "document/TressilDoc.h"

namespace {

using namespace tressil;

class Ports : public IMessagePort, public IQuestionPort {
 public:
  void AddMessage(int, const std::string& text) override { std::cerr << "message: " << text << "\n"; }
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override { return true; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string& text) override { std::cerr << "erreur: " << text << "\n"; }
};

// The desk's thread: tasks run in the order posted, from the server's threads and stdin.
class Thread {
 public:
  void Post(std::function<void()> task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }
  void Run() {
    while (!done) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return !tasks_.empty(); });
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }
  bool done = false;  // the desk's thread only

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
};

class Desk : public IBoardDesk {
 public:
  Desk(Thread& thread, CPlayerDesk& players) : thread_(thread), players_(players) {}
  void Propose(const PlayerWrite& write, const std::string& address,
               std::function<void(const ProposalReceipt&)> done) override {
    thread_.Post([this, write, address, done] {
      done(players_.Receive(write, address, options));
    });
  }
  void Note(const std::string& line) override {
    thread_.Post([line] { std::cerr << "message: " << line << "\n"; });
  }
  PlayerWriteOptions options{true, true, false};

 private:
  Thread& thread_;
  CPlayerDesk& players_;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of the line after its first `n` words (a court's name may hold blanks).
std::string After(const std::string& line, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < n; ++i) {
    at = line.find_first_not_of(' ', at);
    at = line.find(' ', at);
    if (at == std::string::npos) return {};
  }
  const std::size_t from = line.find_first_not_of(' ', at);
  return from == std::string::npos ? std::string() : line.substr(from);
}

// One desk action through the desk's queue, as the desk's other writers post theirs.
std::string Act(CTressilDoc& doc, DeskAction action) {
  CDeskQueue queue;
  std::string refused;
  queue.Post(std::move(action), [&](const DeskOutcome& outcome) { refused = outcome.reason; });
  queue.Pump(doc);
  return refused.empty() ? "ok" : "erreur " + refused;
}

std::string Command(const std::string& line, CTressilDoc& doc, CPlayerDesk& players,
                    Thread& thread) {
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return "erreur vide";
  const std::string& verb = w[0];
  if (verb == "quit") {
    thread.done = true;
    return "ok";
  }
  if (verb == "code") return players.Code();
  if (verb == "proposals") {
    nlohmann::json list = nlohmann::json::array();
    for (const Proposal& p : players.Proposals().Waiting())
      list.push_back({{"id", p.id},
                      {"kind", p.kind == ProposalKind::Arrival ? "arrivee" : "resultat"},
                      {"match", FormatMatchKey(p.match)},
                      {"joueur", p.player},
                      {"cote", p.slot},
                      {"vainqueur", p.winner},
                      {"score", p.score},
                      {"conflit", p.conflict}});
    return list.dump();
  }
  if (verb == "confirm-all") {
    std::vector<std::uint32_t> ids;
    for (const Proposal& p : players.Proposals().Waiting()) ids.push_back(p.id);
    const std::string refused = players.Confirm(ids);
    return refused.empty() ? "ok " + std::to_string(ids.size()) : "erreur " + refused;
  }
  if (w.size() < 2) return "erreur commande inconnue : " + line;
  if (verb == "refuse") {
    const std::uint32_t id = static_cast<std::uint32_t>(std::strtoul(w[1].c_str(), nullptr, 10));
    if (!players.Proposals().Find(id)) return "erreur proposition inconnue : " + w[1];
    players.Refuse({id});
    return "ok";
  }
  const auto key = ParseMatchKey(w[1]);
  CMatch* m = key ? doc.matches.FindByKey(*key) : nullptr;
  if (!m) return "erreur match inconnu : " + w[1];
  if (verb == "match") {
    const int winner = m->boite.vainqueur == -1         ? 0
                       : m->boite.vainqueur == m->iJoueur1 ? 1
                       : m->boite.vainqueur == m->iJoueur2 ? 2
                                                           : -1;
    return nlohmann::json{{"arrivee1", m->heureArrivee1},
                          {"arrivee2", m->heureArrivee2},
                          {"lancement", m->heureLancement},
                          {"score", m->boite.score},
                          {"vainqueur", winner}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  DeskAction action;
  action.match = *key;
  if (verb == "call") {
    action.kind = DeskActionKind::Call;
    action.court = After(line, 2);
    return Act(doc, action);
  }
  if (verb == "launch") {
    action.kind = DeskActionKind::Launch;
    return Act(doc, action);
  }
  if (verb == "arrive" && w.size() == 3 && (w[2] == "1" || w[2] == "2")) {
    action.kind = DeskActionKind::Arrival;
    action.slot = w[2][0] - '0';
    return Act(doc, action);
  }
  return "erreur commande inconnue : " + line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: board_desk_tool DAY.tsl\n";
    return 2;
  }
  const std::string path = argv[1];
  Ports ports;
  const std::string scratch = (std::filesystem::temp_directory_path() / "tressil-desk-tool").string();
  CTressilDoc doc({scratch, scratch}, ports, ports);
  if (!doc.OnOpenDocument(path)) {
    std::cerr << "cannot open " << path << "\n";
    return 1;
  }
  doc.matches.RefreshPlayerNames(doc.joueurs);

  Thread thread;
  CPlayerDesk players(doc);
  players.EnsureCode();
  Desk desk(thread, players);
  CBoardWrites writes(desk);
  writes.Configure({true, true, players.Code()});
  CBoardPublisher publisher;
  publisher.SetWritesOpen({true, true});
  CBoardServer server;
  server.SetWrites(&writes);
  // The board follows every change of the day, as at the desk.
  auto publish = [&](const CTressilDoc& d) { server.Publish(publisher.Publish(d)); };
  doc.AddChangeListener(publish);
  doc.AddForecastListener(publish);
  server.Publish(publisher.Publish(doc));
  if (const std::string error = server.Start(0, "127.0.0.1"); !error.empty()) {
    std::cerr << "server: " << error << "\n";
    return 1;
  }
  std::cout << "http://127.0.0.1:" << server.Port() << "/" << std::endl;

  std::thread input([&] {
    for (std::string line; std::getline(std::cin, line);)
      thread.Post([&, line] {
        std::cout << Command(line, doc, players, thread) << std::endl;
      });
    thread.Post([&] { thread.done = true; });
  });
  input.detach();  // blocked on stdin; the process ends with it
  thread.Run();
  server.Stop();
  return 0;
}
