// Players' writes through the board's server, over real HTTP connections on loopback:
// every answer, the limits per address, and proposals reaching the desk's list.
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BoardTestDay.h"
#include "HttpClient.h"
#include "board/Board.h"
#include "board/BoardServer.h"
#include "board/BoardWrites.h"
#include "document/Desk.h"
#include "document/Proposals.h"

using nlohmann::json;

namespace {

// The desk's end as the test runs it: proposals taken into the list on the calling thread,
// under a lock the test also takes to look at the day.
class TestDesk : public tressil::IBoardDesk {
 public:
  explicit TestDesk(tressil::CTressilDoc& doc) : doc_(doc) {}
  void Propose(const tressil::PlayerWrite& write, const std::string& address,
               std::function<void(const tressil::ProposalReceipt&)> done) override {
    std::lock_guard lock(mutex);
    if (silent) return;  // a desk that never answers
    done(proposals.Receive(doc_, write, address, tressil::FormatHHMM(tressil::Clock().Now())));
  }
  void Note(const std::string& line) override {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  }
  std::mutex mutex;
  tressil::CProposals proposals;
  std::vector<std::string> lines;
  bool silent = false;

 private:
  tressil::CTressilDoc& doc_;
};

}  // namespace

class BoardWritesTest : public BoardDayTest {
 protected:
  void SetUp() override {
    BoardDayTest::SetUp();
    BuildDay();
    desk = std::make_unique<TestDesk>(*doc);
    writes = std::make_unique<tressil::CBoardWrites>(*desk);
    writes->Configure({true, true, "4821"});
    writes->deskWait = std::chrono::milliseconds(1500);
    server.SetWrites(writes.get());
    doc->AddChangeListener([this](const tressil::CTressilDoc& d) { server.Publish(publisher.Publish(d)); });
    server.Publish(publisher.Publish(*doc));
    ASSERT_EQ(server.Start(0, "127.0.0.1"), "");
    port = server.Port();
  }
  void TearDown() override {
    server.Stop();
    BoardDayTest::TearDown();
  }
  HttpResponse Post(const std::string& path, const std::string& body, const char* from = "127.0.0.1",
                    const std::string& origin = "http://127.0.0.1") {
    std::string head = "Content-Type: application/json\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\n";
    if (!origin.empty()) head += "Origin: " + origin + "\r\n";
    return Fetch(port, "POST", path, head, from, body);
  }
  std::string Arrival(int player, const char* code = "4821") {
    return json{{"joueur", player}, {"code", code}}.dump();
  }
  std::string Result(const std::string& match, int winner, const char* score,
                     std::uint64_t version, const char* code = "4821") {
    return json{{"match", match}, {"vainqueur", winner}, {"score", score}, {"code", code},
                {"version", version}}
        .dump();
  }
  std::uint64_t Version() { return publisher.Latest()->version; }

  tressil::CBoardPublisher publisher;
  std::unique_ptr<TestDesk> desk;
  std::unique_ptr<tressil::CBoardWrites> writes;
  tressil::CBoardServer server;
  int port = 0;
};

TEST_F(BoardWritesTest, EveryRefusalHasItsStatusAndReasonAndTouchesNothing) {
  const std::string away = Id(kAway);
  const std::uint64_t v = Version();
  struct Case {
    const char* path;
    std::string body;
    std::string origin;
    int status;
    const char* reasonHas;
    const char* motif = "";  // the page's word for the kind of refusal, when it needs one
  };
  const std::string big = "{\"joueur\": 5, \"code\": \"4821\", \"x\": \"" + std::string(3000, 'x') + "\"}";
  const Case cases[] = {
      {"/arrivee", Arrival(5), "", 403, "origine", "origine"},
      {"/arrivee", Arrival(5), "http://evil.example", 403, "origine", "origine"},
      {"/arrivee", Arrival(5), "null", 403, "origine", "origine"},
      {"/arrivee", "joueur=5&code=4821", "http://127.0.0.1", 400, "JSON"},
      {"/arrivee", R"({"code": "4821"})", "http://127.0.0.1", 400, "joueur"},
      {"/resultat", Result(away, 3, "6/4", v), "http://127.0.0.1", 400, "vainqueur"},
      {"/resultat", Result(away, 1, "6-4", v), "http://127.0.0.1", 400, "score"},
      {"/arrivee", big, "http://127.0.0.1", 413, "2 Ko"},
      {"/arrivee", Arrival(5, "1234"), "http://127.0.0.1", 403, "code", "code"},
      {"/resultat", Result("77.7.7", 1, "6/4 6/4", v), "http://127.0.0.1", 409, "absent"},
      {"/resultat", Result(away, 1, "6/4 6/4", v + 5), "http://127.0.0.1", 409, "version"},
      {"/resultat", Result(Id(kNext10), 1, "6/4 6/4", v), "http://127.0.0.1", 409, "pas en cours"},
      {"/arrivee", Arrival(15), "http://127.0.0.1", 409, "aucun match"},  // his match is over
      {"/arrivee", Arrival(99), "http://127.0.0.1", 409, "inconnu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.body.substr(0, 80));
    HttpResponse r = Post(c.path, c.body, "127.0.0.1", c.origin);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.headers["content-type"], "application/json; charset=utf-8");
    const json j = json::parse(r.body, nullptr, false);
    ASSERT_TRUE(j.is_object()) << r.body;
    EXPECT_NE(j.value("erreur", "").find(c.reasonHas), std::string::npos) << r.body;
    EXPECT_EQ(j.value("motif", ""), c.motif) << r.body;
  }
  std::lock_guard lock(desk->mutex);
  EXPECT_EQ(desk->proposals.Count(), 0u);
  // One line per refused write, with its address and never a code.
  EXPECT_EQ(desk->lines.size(), std::size(cases));
  for (const std::string& line : desk->lines) {
    EXPECT_NE(line.find("127.0.0.1"), std::string::npos) << line;
    EXPECT_EQ(line.find("4821"), std::string::npos) << line;
    EXPECT_EQ(line.find("1234"), std::string::npos) << line;
  }
}

TEST_F(BoardWritesTest, AnArrivalAndAResultReachTheDesksListAs202) {
  doc->joueurs.FindById(6)->solde = 0.0f;  // owes nothing
  const HttpResponse owes = Post("/arrivee", Arrival(5));
  ASSERT_EQ(owes.status, 202) << owes.body;
  EXPECT_EQ(json::parse(owes.body)["bureau"], true);  // money due: "passez au bureau"
  const HttpResponse clear = Post("/arrivee", Arrival(6));
  ASSERT_EQ(clear.status, 202) << clear.body;
  EXPECT_EQ(json::parse(clear.body)["bureau"], false);
  // No amount and nothing private in the answer.
  for (const std::string& text : privateTexts) EXPECT_EQ(owes.body.find(text), std::string::npos);
  EXPECT_EQ(owes.body.find("987"), std::string::npos);

  const HttpResponse result = Post("/resultat", Result(Id(kAway), 2, "6/4 6/4", Version()));
  ASSERT_EQ(result.status, 202) << result.body;
  EXPECT_EQ(json::parse(result.body)["conflit"], false);
  const HttpResponse other = Post("/resultat", Result(Id(kAway), 1, "7/5 6/1", Version()), "127.0.0.5");
  ASSERT_EQ(other.status, 202) << other.body;
  EXPECT_EQ(json::parse(other.body)["conflit"], true);

  std::lock_guard lock(desk->mutex);
  ASSERT_EQ(desk->proposals.Count(), 4u);
  EXPECT_EQ(desk->proposals.Waiting()[0].player, 5);
  EXPECT_EQ(tressil::FormatMatchKey(desk->proposals.Waiting()[0].match), Id(kNext10));
  EXPECT_EQ(desk->proposals.Waiting()[3].address, "127.0.0.5");
  // Nothing of the day changed: the match is still in progress, nobody ticked in.
  EXPECT_TRUE(doc->matches[kAway].IsInProgress());
  EXPECT_TRUE(doc->matches[kNext10].heureArrivee1.empty());
  ASSERT_EQ(desk->lines.size(), 4u);
  EXPECT_NE(desk->lines[0].find("joueur 5"), std::string::npos) << desk->lines[0];
  EXPECT_NE(desk->lines[2].find(Id(kAway)), std::string::npos) << desk->lines[2];
}

TEST_F(BoardWritesTest, AResultDecidedOnABoardWhereTheMatchHasSinceChangedIs409) {
  const std::uint64_t before = Version();
  // Another match changes: a result decided before stays good.
  ToggleArrival(*doc, doc->matches[kNext11], 1);
  ASSERT_GT(Version(), before);
  ASSERT_EQ(Post("/resultat", Result(Id(kAway), 1, "6/4 6/4", before)).status, 202);
  // The match itself moves court: the board the player saw is out of date.
  ASSERT_TRUE(tressil::LaunchMatch(*doc, doc->matches[kAway], "Court 3"));
  const HttpResponse stale = Post("/resultat", Result(Id(kAway), 1, "6/3 6/3", before));
  EXPECT_EQ(stale.status, 409) << stale.body;
  EXPECT_EQ(Post("/resultat", Result(Id(kAway), 1, "6/4 6/4", Version())).status, 202);
}

TEST_F(BoardWritesTest, OffOrReadOnlyOrWithoutADeskNoWriteIsTaken) {
  writes->Configure({false, true, "4821"});
  HttpResponse closed = Post("/arrivee", Arrival(5));
  EXPECT_EQ(closed.status, 403);
  EXPECT_EQ(json::parse(closed.body).value("motif", ""), "ferme") << closed.body;
  writes->Configure({true, false, "4821"});
  closed = Post("/resultat", Result(Id(kAway), 1, "6/4", Version()));
  EXPECT_EQ(closed.status, 403);
  EXPECT_EQ(json::parse(closed.body).value("motif", ""), "ferme") << closed.body;
  EXPECT_EQ(Post("/arrivee", Arrival(5)).status, 202);
  // A new code refuses the old one at once.
  writes->Configure({true, true, "90210"});
  EXPECT_EQ(Post("/arrivee", Arrival(6)).status, 403);
  EXPECT_EQ(Post("/arrivee", Arrival(6, "90210")).status, 202);
  // A desk that does not answer: the write is not lost silently.
  {
    std::lock_guard lock(desk->mutex);
    desk->silent = true;
  }
  EXPECT_EQ(Post("/arrivee", Arrival(7, "90210")).status, 503);

  // The read-only board (tressil-cli board --serve) answers every write 405.
  tressil::CBoardServer readOnly;
  readOnly.Publish(publisher.Latest());
  ASSERT_EQ(readOnly.Start(0, "127.0.0.1"), "");
  for (const char* path : {"/arrivee", "/resultat", "/"}) {
    HttpResponse r = Fetch(readOnly.Port(), "POST", path,
                                 "Origin: http://127.0.0.1\r\nContent-Length: " +
                                     std::to_string(Arrival(5).size()) + "\r\n",
                                 "127.0.0.1", Arrival(5));
    EXPECT_EQ(r.status, 405) << path;
    EXPECT_EQ(r.headers["allow"], "GET, HEAD");
  }
  // Any other address on the desk's board too.
  EXPECT_EQ(Post("/board.json", Arrival(5, "90210")).status, 405);
}

TEST_F(BoardWritesTest, FiveWrongCodesShutAnAddressOutAndTwentyWritesAMinuteAreTheMost) {
  for (int i = 0; i < 5; ++i) {
    const HttpResponse wrong = Post("/arrivee", Arrival(5, "0000"), "127.0.0.2");
    EXPECT_EQ(wrong.status, 403) << i;
    // The fifth tells the page that the address is now shut out.
    EXPECT_EQ(json::parse(wrong.body).value("motif", ""), i < 4 ? "code" : "essais") << i;
  }
  // Shut out, even with the right code; other addresses go on.
  const HttpResponse shut = Post("/arrivee", Arrival(5), "127.0.0.2");
  EXPECT_EQ(shut.status, 429);
  EXPECT_NE(shut.body.find("erreur"), std::string::npos);
  EXPECT_EQ(Post("/arrivee", Arrival(5), "127.0.0.3").status, 202);

  // Twenty writes a minute from one address, whatever they are.
  for (int i = 1; i < 20; ++i)
    EXPECT_EQ(Post("/arrivee", Arrival(5), "127.0.0.3").status, 202) << i;
  EXPECT_EQ(Post("/arrivee", Arrival(5), "127.0.0.3").status, 429);
  EXPECT_EQ(Post("/arrivee", Arrival(5), "127.0.0.4").status, 202);

  std::lock_guard lock(desk->mutex);
  EXPECT_EQ(desk->proposals.Count(), 1u);  // the same arrival, taken once
  int limited = 0;
  for (const std::string& line : desk->lines) limited += line.find("429") != std::string::npos;
  EXPECT_EQ(limited, 2);
}

TEST_F(BoardWritesTest, ABodyTooLargeIsRefusedHoweverItComes) {
  // Announced too large: refused before it is sent.
  const HttpResponse announced =
      Fetch(port, "POST", "/arrivee", "Origin: http://127.0.0.1\r\nContent-Length: 1000000\r\n");
  EXPECT_EQ(announced.status, 413);
  // Chunked, growing past the limit.
  std::string chunked;
  for (int i = 0; i < 4; ++i) chunked += "400\r\n" + std::string(0x400, ' ') + "\r\n";
  chunked += "0\r\n\r\n";
  const HttpResponse grown =
      Fetch(port, "POST", "/arrivee", "Origin: http://127.0.0.1\r\nTransfer-Encoding: chunked\r\n",
            "127.0.0.1", chunked);
  EXPECT_EQ(grown.status, 413);
  // Exactly at the limit it is read (and refused for what it says, not its size).
  std::string padded = Arrival(5);
  padded.insert(padded.size() - 1, ", \"p\": \"" + std::string(2048 - padded.size() - 9, 'p') + "\"");
  ASSERT_EQ(padded.size(), 2048u);
  EXPECT_EQ(Post("/arrivee", padded).status, 202);
}
