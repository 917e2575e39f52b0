// The board's server through real HTTP connections on loopback: routes, caching, limits,
// slow clients, and the event stream carrying a change made at the desk.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cstring>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

#include "BoardTestDay.h"
#include "HttpClient.h"
#include "board/Board.h"
#include "board/BoardServer.h"
#include "document/DeskAction.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Inflates a complete gzip body. An empty string is returned unless the stream reaches its end, so
// a truncated or corrupt body fails the comparison.
std::string Gunzip(const std::string& bytes) {
  z_stream z{};
  // A window of 15 bits plus 16 makes zlib expect a gzip header and trailer instead of a zlib one.
  if (inflateInit2(&z, 15 + 16) != Z_OK) return {};
  std::string out;
  char chunk[65536];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  int r = Z_OK;
  while (r == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    // The loop stops on any result other than Z_OK: Z_STREAM_END on success, an error otherwise.
    r = inflate(&z, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - z.avail_out);
  }
  inflateEnd(&z);
  return r == Z_STREAM_END ? out : std::string();
}

// Inflates a gzip stream that has not ended (an event stream): what its bytes so far give.
std::string InflateSoFar(const std::string& bytes) {
  // Each call inflates from the first byte of its input, so callers pass the whole stream so far,
  // not just new data.
  z_stream z{};
  if (inflateInit2(&z, 15 + 16) != Z_OK) return {};
  std::string out;
  char chunk[65536];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  int r = Z_OK;
  // The stream never ends, so the loop stops once the input is used up.
  while (r == Z_OK && z.avail_in > 0) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    // Z_SYNC_FLUSH hands out everything that can be decoded from the bytes so far.
    r = inflate(&z, Z_SYNC_FLUSH);
    out.append(chunk, sizeof chunk - z.avail_out);
  }
  inflateEnd(&z);
  // Z_BUF_ERROR only means no further progress is possible with this input, which is normal for a
  // stream cut midway.
  return r == Z_OK || r == Z_BUF_ERROR ? out : std::string();
}

}  // namespace

class BoardServerTest : public BoardDayTest {
 protected:
  // The day is built before the listener is added. Each later change republishes to the server,
  // and the initial Publish means the first request already finds a board.
  void SetUp() override {
    BoardDayTest::SetUp();
    BuildDay();
    doc->AddChangeListener([this](const tressil::CTressilDoc& d) {
      server.Publish(publisher.Publish(d));
    });
    server.Publish(publisher.Publish(*doc));
    // Start returns an empty string on success. Port 0 lets the system pick a free port, and
    // Port() reads which one it picked.
    ASSERT_EQ(server.Start(0, "127.0.0.1"), "");
    port = server.Port();
    ASSERT_GT(port, 0);
  }
  void TearDown() override {
    server.Stop();
    BoardDayTest::TearDown();
  }

  tressil::CBoardPublisher publisher;
  tressil::CBoardServer server;
  int port = 0;
};

TEST_F(BoardServerTest, Routes) {
  const HttpResponse page = Fetch(port, "GET", "/");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.headers.at("content-type"), "text/html; charset=utf-8");
  // The board is in the page as served, for a browser without script.
  EXPECT_NE(page.body.find("En cours depuis 10:01"), std::string::npos);
  // The refresh sits inside noscript, so only browsers without script reload every 30 s.
  EXPECT_NE(page.body.find("<noscript><meta http-equiv=\"refresh\" content=\"30\">"),
            std::string::npos);
  EXPECT_NE(page.body.find("<body class=\"mobile\">"), std::string::npos);
  EXPECT_NE(Fetch(port, "GET", "/?ecran=1").body.find("<body class=\"ecran\">"),
            std::string::npos);
  // A leftover "@@" would be a template marker the server did not fill.
  EXPECT_EQ(page.body.find("@@"), std::string::npos) << "every marker filled";

  const HttpResponse head = Fetch(port, "HEAD", "/");
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.body.empty());

  const HttpResponse board = Fetch(port, "GET", "/board.json");
  ASSERT_EQ(board.status, 200);
  EXPECT_EQ(json::parse(board.body)["version"], publisher.Latest()->version);
  const std::string etag = board.headers.at("etag");
  ASSERT_FALSE(etag.empty());
  // The tag just received, sent back unchanged, must give 304 with no body.
  const HttpResponse same = Fetch(port, "GET", "/board.json", "If-None-Match: " + etag + "\r\n");
  EXPECT_EQ(same.status, 304);
  EXPECT_TRUE(same.body.empty());

  // Compressed for the browsers that take it, the same board once inflated.
  const HttpResponse gz = Fetch(port, "GET", "/board.json", "Accept-Encoding: gzip, br\r\n");
  ASSERT_EQ(gz.status, 200);
  EXPECT_EQ(gz.headers.at("content-encoding"), "gzip");
  // The JSON must shrink to under a third of its size, so the body is compressed for real and not
  // just labelled gzip.
  EXPECT_LT(gz.body.size(), board.body.size() / 3);
  EXPECT_EQ(Gunzip(gz.body), board.body);
  // The compressed answer's own tag must also give 304.
  EXPECT_EQ(Fetch(port, "GET", "/board.json",
                  "Accept-Encoding: gzip\r\nIf-None-Match: " + gz.headers.at("etag") + "\r\n")
                .status,
            304);
  const HttpResponse gzPage = Fetch(port, "GET", "/", "Accept-Encoding: gzip\r\n");
  EXPECT_EQ(gzPage.headers.at("content-encoding"), "gzip");
  EXPECT_EQ(Gunzip(gzPage.body), page.body);

  // A change at the desk gives a new tag.
  ASSERT_TRUE(tressil::CancelLaunch(*doc, doc->matches[kAway]));
  // After the desk change, the listener has republished, so the old tag no longer matches.
  const HttpResponse changed =
      Fetch(port, "GET", "/board.json", "If-None-Match: " + etag + "\r\n");
  EXPECT_EQ(changed.status, 200);
  EXPECT_NE(changed.headers.at("etag"), etag);

  struct Case {
    const char* method;
    const char* path;
    int status;
  };
  // Content-Length: 0 announces an empty body for every method. A path climbing out of the root is
  // an unknown route like any other.
  for (const Case& c : {Case{"GET", "/nope", 404}, Case{"GET", "/board.json/x", 404},
                        Case{"GET", "/../etc/passwd", 404}, Case{"POST", "/", 405},
                        Case{"PUT", "/board.json", 405}, Case{"DELETE", "/events", 405}}) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    const HttpResponse r = Fetch(port, c.method, c.path, "Content-Length: 0\r\n");
    EXPECT_EQ(r.status, c.status);
    if (c.status == 405) {
      EXPECT_EQ(r.headers.count("allow") ? r.headers.at("allow") : "", "GET, HEAD");
    }
  }
}

TEST_F(BoardServerTest, NoAnswerHoldsAPrivateField) {
  std::vector<std::string> answers;
  for (const char* path : {"/", "/?ecran=1", "/board.json", "/nope"})
    answers.push_back(Fetch(port, "GET", path).body);
  HttpConnection events(port);
  events.Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");
  ASSERT_TRUE(events.ReadUntil("}\n\n", 2s));
  answers.push_back(events.Buffer());
  // Confirms the page holds board data, so the searches below do not run on an empty or error
  // body.
  ASSERT_NE(answers[0].find("JOUEUR1 Jean"), std::string::npos);
  ASSERT_GT(privateTexts.size(), 100u);
  for (const std::string& answer : answers) {
    for (const std::string& text : privateTexts)
      EXPECT_EQ(answer.find(text), std::string::npos) << text;
    for (const char* amount : {"987", "321", "654", "12.5"})
      EXPECT_EQ(answer.find(amount), std::string::npos) << amount;
  }
}

TEST_F(BoardServerTest, HeadersOverEightKilobytesRefused) {
  // 7 + 7000 + 2 bytes of padding, plus the request line, Host and Connection lines, stay under 8
  // KiB. 9000 bytes of padding alone is already over.
  const std::string justUnder = "X-Pad: " + std::string(7000, 'a') + "\r\n";
  EXPECT_EQ(Fetch(port, "GET", "/board.json", justUnder).status, 200);
  for (std::size_t size : {9000u, 20000u, 200000u}) {
    SCOPED_TRACE(size);
    const HttpResponse r =
        Fetch(port, "GET", "/board.json", "X-Pad: " + std::string(size, 'a') + "\r\n");
    // An answer in the 4xx range is required. A silent close would give status 0 and fail.
    EXPECT_GE(r.status, 400);
    EXPECT_LT(r.status, 500);
  }
  EXPECT_EQ(Fetch(port, "GET", "/board.json").status, 200) << "the server goes on";
}

TEST_F(BoardServerTest, ConnectionLimitsPerAddressAndInAll) {
  // 32 connections from one address, each with half a request.
  std::vector<HttpConnection> held;
  // Only the request line is sent, so each connection stays open, waiting for the rest of its
  // head.
  for (int i = 0; i < 32; ++i) {
    held.emplace_back(port, "127.0.0.1");
    ASSERT_TRUE(held.back().IsOpen());
    ASSERT_TRUE(held.back().Send("GET / HTTP/1.1\r\n"));
  }
  HttpConnection extra(port, "127.0.0.1");
  ASSERT_TRUE(extra.IsOpen());  // the kernel accepts; the server closes it at once
  extra.Send("GET /board.json HTTP/1.1\r\nHost: x\r\n\r\n");
  // ReadFor returns false once the server has closed the connection.
  EXPECT_FALSE(extra.ReadFor(2s)) << "the 33rd connection of one address is refused";
  EXPECT_EQ(extra.Buffer().find("200 OK"), std::string::npos);
  EXPECT_EQ(Fetch(port, "GET", "/board.json", {}, "127.0.0.2").status, 200)
      << "another address is served meanwhile";
  // The held ones are unharmed: each completes its request.
  held[0].Send("Host: x\r\nConnection: close\r\n\r\n");
  // The head is finished on held[0], with Connection: close, so the server answers and then
  // closes.
  EXPECT_TRUE(held[0].ReadUntil("200 OK", 2s));

  // 512 in all: 16 addresses of 32 each (held[0] has just been answered and closed).
  held[0].Close();
  for (int a = 3; held.size() < 513; ++a) {
    const std::string from = "127.0.1." + std::to_string(a);
    for (int i = 0; i < 32 && held.size() < 513; ++i) {
      held.emplace_back(port, from.c_str());
      ASSERT_TRUE(held.back().Send("GET / HTTP/1.1\r\n"));
    }
  }
  // The server has taken them all in before the next one comes.
  EXPECT_TRUE(held.back().Send("Host: x\r\n"));
  // The extra header and the pause give the server time to accept every connection before the one
  // that must be refused arrives.
  std::this_thread::sleep_for(500ms);
  HttpConnection over(port, "127.0.2.1");
  over.Send("GET /board.json HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_FALSE(over.ReadFor(2s)) << "the 513th connection is refused";
  EXPECT_EQ(over.Buffer().find("200 OK"), std::string::npos);
  // The newest connection, number 512, completes its head and must still be served.
  held.back().Send("Connection: close\r\n\r\n");
  EXPECT_TRUE(held.back().ReadUntil("200 OK", 2s)) << "the others are unharmed";
}

TEST_F(BoardServerTest, HeadNotInTenSecondsAfterConnectingDroppedHoweverItTrickles) {
  // One address's 32 connections: one silent, the others sending a byte of their head every
  // second, which once kept them (and the address locked out) for as long as they liked.
  const auto start = std::chrono::steady_clock::now();
  std::vector<HttpConnection> slow;
  // 62 bytes in all. With 5 sent at once and at most one more each second for 13 seconds, no head
  // ever completes.
  const std::string head = "GET /board.json HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: aaaaaaaaaaaa";
  for (int i = 0; i < 32; ++i) {
    slow.emplace_back(port, "127.0.0.9");
    ASSERT_TRUE(slow.back().Send(head.substr(0, 5)));
  }
  EXPECT_EQ(Fetch(port, "GET", "/board.json", {}, "127.0.0.9").status, 0)
      << "while they are held, the address has no slot left";
  // A reader that never reads: its own thread waits, nobody else does.
  HttpConnection stalled(port);
  // The stream is requested and never read, yet the other clients must still be served at once.
  stalled.Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");

  std::vector<std::chrono::steady_clock::duration> dropped(slow.size());
  // Counts the bytes of head sent so far. The first 5 went out with the connection.
  std::size_t sent = 5;
  for (int second = 0; second < 13; ++second) {
    const auto before = std::chrono::steady_clock::now();
    // A different address each second must get its answer in under a second, while the slow ones
    // are held.
    EXPECT_EQ(Fetch(port, "GET", "/board.json", {}, "127.0.0.11").status, 200)
        << "another client is served at once, second " << second;
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    for (std::size_t i = 0; i < slow.size(); ++i) {
      if (dropped[i].count()) continue;
      // Connection 0 stays silent, and the others trickle one byte each, until a connection is
      // dropped.
      if (i > 0 && sent < head.size()) slow[i].Send(head.substr(sent, 1));
      // ReadAvailable is false once the server has closed the connection. The drop time is
      // measured from the test's start.
      if (!slow[i].ReadAvailable())
        dropped[i] = std::chrono::steady_clock::now() - start;
    }
    ++sent;
    std::this_thread::sleep_until(before + 1s);
  }
  for (std::size_t i = 0; i < dropped.size(); ++i) {
    SCOPED_TRACE(i);
    // Dropped between 9 and 12 s: ten seconds after connecting, with a margin for the
    // once-a-second checks.
    EXPECT_GE(dropped[i], 9s);
    EXPECT_LT(dropped[i], 12s);
  }
  for (auto& c : slow) EXPECT_EQ(c.Buffer().find("200"), std::string::npos);
  EXPECT_EQ(Fetch(port, "GET", "/board.json", {}, "127.0.0.9").status, 200)
      << "the address that held every slot is served again";
  // ReadAvailable stays true while no close has been seen, so the stream outlived the head limit.
  EXPECT_TRUE(stalled.ReadAvailable()) << "a stream is no head: it stays";
}

TEST_F(BoardServerTest, EventStreamCarriesADeskChangeWithinOneSecond) {
  HttpConnection events(port);
  ASSERT_TRUE(events.Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n"));
  // The first "\n\n" ends the response head. The first event then follows without any change being
  // made.
  ASSERT_TRUE(events.ReadUntil("\n\n", 2s));
  ASSERT_TRUE(events.ReadUntil("event: board\n", 2s)) << "the board as it is, at once";
  ASSERT_TRUE(events.ReadUntil("}\n\n", 2s));
  EXPECT_NE(events.Buffer().find("text/event-stream"), std::string::npos);
  // Cleared so the JSON search below only sees the event caused by the launch.
  events.Buffer().clear();

  // A browser that takes gzip gets the same events compressed, each as it comes.
  HttpConnection compressed(port);
  ASSERT_TRUE(compressed.Send("GET /events HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n"));
  ASSERT_TRUE(compressed.ReadUntil("\r\n\r\n", 2s));
  // Offset of the first byte of the chunked body.
  const auto head = compressed.Buffer().find("\r\n\r\n") + 4;
  ASSERT_NE(compressed.Buffer().substr(0, head).find("Content-Encoding: gzip"), std::string::npos);
  // The body comes chunked: the test takes the chunks' data apart from their sizes.
  auto body = [&] {
    // Each chunk is a hexadecimal size, CRLF, that many bytes, then CRLF. For example "1a\r\n" is
    // followed by 26 bytes. Parsing stops at the first incomplete chunk.
    std::string raw = compressed.Buffer().substr(head), data;
    std::size_t at = 0;
    while (at < raw.size()) {
      const auto eol = raw.find("\r\n", at);
      if (eol == std::string::npos) break;
      const std::size_t size = std::stoul(raw.substr(at, eol - at), nullptr, 16);
      if (eol + 2 + size > raw.size()) break;
      data += raw.substr(eol + 2, size);
      at = eol + 2 + size + 2;
    }
    // Inflates all chunk data received so far, from its start.
    return InflateSoFar(data);
  };
  // Up to 40 reads of 50 ms, or 2 s, for the first whole event to decode.
  for (int i = 0; i < 40 && body().find("}\n\n") == std::string::npos; ++i)
    compressed.ReadFor(50ms);
  EXPECT_NE(body().find("retry: 3000\nevent: board\n"), std::string::npos);

  const auto start = std::chrono::steady_clock::now();
  SetTime("10:20");
  // Court 3 is the third court, so the match shows under courts[2], launched at the clock's 10:20.
  ASSERT_TRUE(tressil::LaunchMatch(*doc, doc->matches[kNext10], "Court 3"));
  ASSERT_TRUE(events.ReadUntil("}\n\n", 1s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  const std::string& text = events.Buffer();
  const auto data = text.find("data: ");
  ASSERT_NE(data, std::string::npos);
  // The JSON runs from after "data: " to the blank line that ends the event.
  const json b = json::parse(text.substr(data + 6, text.find("\n\n", data) - data - 6));
  EXPECT_EQ(b["courts"][2]["enCours"][0]["id"], Id(kNext10));
  EXPECT_EQ(b["courts"][2]["enCours"][0]["depuis"], "10:20");
  for (int i = 0; i < 40 && body().find("\"depuis\":\"10:20\"") == std::string::npos; ++i)
    compressed.ReadFor(50ms);
  const std::string inflated = body();
  EXPECT_NE(inflated.find("\"depuis\":\"10:20\""), std::string::npos);
  std::size_t boards = 0;
  for (auto at = inflated.find("event: board\n"); at != std::string::npos;
       at = inflated.find("event: board\n", at + 1))
    ++boards;
  // Exactly two events on the compressed stream: the board sent at once, and the one after the
  // launch.
  EXPECT_EQ(boards, 2u) << "the first board, then the change";
  // The inflated text ends on a complete event, so each event is flushed whole, not held back by
  // the compressor.
  EXPECT_EQ(inflated.substr(inflated.size() - 3), "}\n\n");

  // Stopping ends the stream at once.
  const auto stop = std::chrono::steady_clock::now();
  server.Stop();
  // ReadFor returns false on close; the time check below shows it came at once, not after the 3 s
  // wait.
  EXPECT_FALSE(events.ReadFor(3s));
  EXPECT_LT(std::chrono::steady_clock::now() - stop, 2s);
}

TEST_F(BoardServerTest, StreamsClosedOrResetFreeTheirSlotsWithinTwoSeconds) {
  // One address's 32 phones follow the board, then leave: half close, half drop off (reset).
  auto follow = [&](std::vector<HttpConnection>& streams, std::chrono::milliseconds wait) {
    // All streams come from one address, so they share its 32 slots.
    streams.emplace_back(port, "127.0.0.12");
    streams.back().Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");
    // A stream counts as following only once its first board has arrived. Otherwise it is removed,
    // so the vector holds live streams only.
    if (streams.back().ReadUntil("}\n\n", wait)) return true;
    streams.pop_back();
    return false;
  };
  std::vector<HttpConnection> phones;
  for (int i = 0; i < 32; ++i) ASSERT_TRUE(follow(phones, 2s)) << i;
  std::vector<HttpConnection> refused;
  EXPECT_FALSE(follow(refused, 500ms)) << "every slot of the address is taken";

  const auto left = std::chrono::steady_clock::now();
  // Even indexes reset and odd ones close, 16 of each.
  for (std::size_t i = 0; i < phones.size(); ++i) i % 2 ? phones[i].Close() : phones[i].Reset();
  // As many come back, as soon as slots are free.
  std::vector<HttpConnection> back;
  while (back.size() < 32 && std::chrono::steady_clock::now() - left < 3s) follow(back, 300ms);
  // All 32 return within the 3 s loop, and the check below demands it take less than 2 s.
  EXPECT_EQ(back.size(), 32u);
  EXPECT_LT(std::chrono::steady_clock::now() - left, 2s) << "slots freed within 2 s";
}

TEST_F(BoardServerTest, StreamThatNeverReadsHoldsOneEventAtMostAndIsDropped) {
  // Restarted with short limits. The port changes, since 0 picks a new one.
  server.Stop();
  tressil::BoardServerLimits limits;
  limits.streamStallSeconds = 3;  // 60 by default
  limits.keepAliveSeconds = 1;
  ASSERT_EQ(server.Start(0, "127.0.0.1", limits), "");
  port = server.Port();

  // Phones that never read, with small buffers (theirs fill after an event or two), plain
  // and compressed, and one phone that reads.
  std::vector<HttpConnection> asleep;
  for (int i = 0; i < 8; ++i) {
    // A 4096-byte receive buffer fills after an event or two. Odd indexes ask for gzip.
    asleep.emplace_back(port, "127.0.0.13", 4096);
    asleep.back().Send(std::string("GET /events HTTP/1.1\r\nHost: x\r\n") +
                       (i % 2 ? "Accept-Encoding: gzip\r\n" : "") + "\r\n");
  }
  HttpConnection awake(port, "127.0.0.14");
  awake.Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n");
  ASSERT_TRUE(awake.ReadUntil("}\n\n", 2s));

  // 40 changes, each event larger than the one before (a longer tournament name).
  std::size_t largest = 0;
  const auto publishing = std::chrono::steady_clock::now();
  for (int change = 1; change <= 40; ++change) {
    // Each change adds 100 characters to the tournament name, so each event is larger than the one
    // before.
    doc->tournoi.nom += std::string(100, 'x');
    auto snapshot = publisher.Publish(*doc);
    largest = std::max(largest, snapshot->json.size());
    server.Publish(snapshot);
    // The reading phone is drained between changes, so its buffer never fills.
    awake.ReadFor(10ms);
  }
  const std::uint64_t last = publisher.Latest()->version;
  ASSERT_TRUE(awake.ReadUntil("id: " + std::to_string(last) + "\n", 2s));

  // Nothing waits on the server's side but the one event each has in hand.
  for (auto& phone : asleep) {
    EXPECT_FALSE(phone.ServerLeft()) << "not before the limit";
    const auto queues = ServerSendQueues(port);
    const auto found = queues.find(phone.LocalPort());
    ASSERT_NE(found, queues.end());
    const long queued = found->second;
    // Queued bytes at most one event plus 200 for its framing lines: the server keeps only the
    // latest event in hand for a stalled reader.
    EXPECT_LE(queued, long(largest + 200));
  }
  // One wakes up before the limit: it gets the latest board, those in between skipped.
  HttpConnection& late = asleep[0];
  ASSERT_TRUE(late.ReadUntil("id: " + std::to_string(last) + "\n", 2s));
  // The whole of that event: a part of it left on the server's side would count as a stall.
  const std::size_t lastId = late.Buffer().find("id: " + std::to_string(last) + "\n");
  const auto reading = std::chrono::steady_clock::now();
  // Reads up to 2 s more until the JSON of the latest event has fully arrived.
  while (late.Buffer().find("}\n\n", lastId) == std::string::npos &&
         std::chrono::steady_clock::now() - reading < 2s)
    late.ReadFor(10ms);
  std::size_t events = 0;
  for (auto at = late.Buffer().find("event: board\n"); at != std::string::npos;
       at = late.Buffer().find("event: board\n", at + 1))
    ++events;
  // Far fewer than the 41 boards sent (the first plus 40 changes): those in between were skipped.
  EXPECT_LE(events, 4u) << "not 41: the board as it was, one or two on their way, the latest";

  // The others have taken nothing for 3 s: dropped, compressed or not.
  for (std::size_t i = 1; i < asleep.size(); ++i) {
    // Polls every 50 ms, for up to 7 s after publishing began, until the server has left.
    while (!asleep[i].ServerLeft() && std::chrono::steady_clock::now() - publishing < 7s)
      std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(asleep[i].ServerLeft()) << i;
  }
  // The stall limit is 3 s, so every drop must happen well under 5 s.
  EXPECT_LT(std::chrono::steady_clock::now() - publishing, 5s);
  // The phones that read are kept.
  awake.Buffer().clear();
  server.Publish(publisher.Publish(*doc));
  EXPECT_TRUE(awake.ReadUntil("}\n\n", 2s));
  // The phone that woke up is kept, and receives the next version.
  EXPECT_TRUE(late.ReadUntil("id: " + std::to_string(last + 1) + "\n", 2s));
}

TEST_F(BoardServerTest, GzipOnlyForAnEncodingTakenWithAWeightAboveZero) {
  struct Case {
    const char* header;
    bool gzip;
  };
  // Accepted: any weight above zero, even 0.001, matched case-insensitively. Refused: a zero
  // weight written as "0" or "0.000", a name that only contains "gzip", and a weight that is not a
  // number.
  for (const Case& c : {Case{"gzip", true}, Case{"GZIP", true}, Case{"deflate, gzip;q=0.5", true},
                        Case{"gzip; q=0.001", true}, Case{"x-gzip", true}, Case{"*", true},
                        Case{"gzip;q=0", false}, Case{"gzip ; Q=0.000", false},
                        Case{"br, gzip;q=0, *", false}, Case{"*;q=0", false},
                        Case{"identity", false}, Case{"gzipped", false}, Case{"", false},
                        Case{"gzip;q=abc", false}}) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(tressil::TakesGzip(c.header), c.gzip);
  }
  EXPECT_FALSE(tressil::TakesGzip(nullptr));
  // The same through the server, for each answer that may be compressed.
  for (const char* path : {"/", "/board.json"}) {
    SCOPED_TRACE(path);
    // q=0 is an explicit refusal, so the answer is plain even though gzip is named.
    const HttpResponse refused = Fetch(port, "GET", path, "Accept-Encoding: gzip;q=0\r\n");
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.headers.count("content-encoding"), 0u);
    EXPECT_EQ(Fetch(port, "GET", path, "Accept-Encoding: gzip;q=1\r\n")
                  .headers.count("content-encoding"),
              1u);
  }
  HttpConnection events(port);
  events.Send("GET /events HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip;q=0\r\n\r\n");
  ASSERT_TRUE(events.ReadUntil("}\n\n", 2s)) << "events in plain text";
  // A stream asked for with q=0 has no Content-Encoding in its head.
  EXPECT_EQ(events.Buffer().find("Content-Encoding"), std::string::npos);
}

TEST_F(BoardServerTest, ScreenWithoutScriptTurnsThroughEveryCourt) {
  // Nine courts: three pages of at most four.
  for (int c = 4; c <= 9; ++c) doc->tournoi.courts.push_back("Court " + std::to_string(c));
  // Nine courts, published so the server serves them.
  server.Publish(publisher.Publish(*doc));
  const std::string refresh = "<meta http-equiv=\"refresh\" content=\"15;url=/?ecran=1&amp;page=";
  struct Case {
    const char* query;
    const char* next;
    const char* shown;  // the nth-child range left visible
  };
  // Page p shows courts 4p-3 to 4p: page 3 shows 9 to 12 and links back to page 1. An out-of-range
  // page (4) or a page that is not a number (x) is treated as page 1.
  for (const Case& c : {Case{"?ecran=1", "2", "n+1):nth-child(-n+4)"},
                        Case{"?ecran=1&page=2", "3", "n+5):nth-child(-n+8)"},
                        Case{"?ecran=1&page=3", "1", "n+9):nth-child(-n+12)"},
                        Case{"?ecran=1&page=4", "2", "n+1):nth-child(-n+4)"},
                        Case{"?ecran=1&page=x", "2", "n+1):nth-child(-n+4)"}}) {
    SCOPED_TRACE(c.query);
    for (const char* encoding : {"", "Accept-Encoding: gzip\r\n"}) {
      HttpResponse r = Fetch(port, "GET", std::string("/") + c.query, encoding);
      ASSERT_EQ(r.status, 200);
      // Compressed answers are inflated first, so both encodings are checked against the same
      // expectations.
      if (*encoding) r.body = Gunzip(r.body);
      const auto noscript = r.body.find("<noscript>");
      // Only the noscript part is checked, where the refresh and the hiding rules live.
      const std::string part = r.body.substr(noscript, r.body.find("</noscript>") - noscript);
      EXPECT_NE(part.find(refresh + c.next + "\">"), std::string::npos) << part;
      // Courts outside the visible nth-child range are hidden by a style rule.
      EXPECT_NE(part.find(std::string(":not(:nth-child(") + c.shown), std::string::npos) << part;
      EXPECT_NE(r.body.find("<body class=\"ecran\">"), std::string::npos);
      // Court 9 is in every page, so courts are hidden by style rather than left out.
      EXPECT_NE(r.body.find("<h3>Court 9</h3>"), std::string::npos);
    }
  }
  // Phones reload the whole board.
  EXPECT_NE(Fetch(port, "GET", "/?page=2").body.find(
                "<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript>"),
            std::string::npos);
}

TEST_F(BoardServerTest, PortTakenIsToldWithTheSystemsReason) {
  // A second server on the port the first one already holds.
  tressil::CBoardServer second;
  const std::string error = second.Start(port, "127.0.0.1");
  EXPECT_NE(error.find(std::to_string(port)), std::string::npos) << error;
  // The message carries both the port and the system's text for the error.
  EXPECT_NE(error.find(std::strerror(EADDRINUSE)), std::string::npos) << error;
  EXPECT_FALSE(second.IsRunning());
  // 80000 is beyond the 16-bit port range.
  EXPECT_NE(second.Start(80000, "127.0.0.1"), "");
  EXPECT_NE(second.Start(0, "not an address"), "");
  EXPECT_EQ(Fetch(port, "GET", "/board.json").status, 200) << "the first goes on";
}

TEST_F(BoardServerTest, ThreadsPostDeskActionsWhileClientsReadTheBoard) {
  // Posters stand for the server's threads that will take phones' actions; clients read
  // the board meanwhile; the desk's thread alone applies, and publishes each change.
  tressil::CDeskQueue queue;
  constexpr int kPosters = 2;
  constexpr int kEach = 15;
  // Counts actions the desk reported as done, updated from the desk thread's callbacks.
  std::atomic<int> done{0};
  std::atomic<bool> reading{true};
  const tressil::MatchKey keys[kPosters] = {doc->matches.KeyOf(doc->matches[kNext12]),
                                             doc->matches.KeyOf(doc->matches[kNext13])};
  // The client is reading before the first action is posted, so the two overlap however
  // fast the desk is.
  std::atomic<int> reads{0};
  // Fetches the board over and over until told to stop. Reads are counted so the wait below knows
  // reading has begun.
  std::thread reader([&] {
    while (reading) {
      if (Fetch(port, "GET", "/board.json").status == 200) ++reads;
    }
  });
  // Waits up to 5 s for the first successful read.
  for (const auto start = std::chrono::steady_clock::now();
       reads == 0 && std::chrono::steady_clock::now() - start < 5s;)
    std::this_thread::sleep_for(1ms);
  std::vector<std::thread> threads;
  for (int t = 0; t < kPosters; ++t) {
    threads.emplace_back([&, t] {
      for (int k = 0; k < kEach; ++k) {
        tressil::DeskAction a;
        a.kind = tressil::DeskActionKind::Note;
        a.match = keys[t];
        a.text = std::to_string(k);
        // Latest() is read from the posting threads while the desk thread publishes.
        a.boardVersion = publisher.Latest()->version;
        queue.Post(std::move(a), [&](const tressil::DeskOutcome& o) {
          if (o.Done()) ++done;
        });
      }
    });
  }
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (done < kPosters * kEach && std::chrono::steady_clock::now() < until) {
    // Only this thread applies the actions. When a pump finds nothing, it sleeps 1 ms instead of
    // spinning.
    if (queue.Pump(*doc) == 0) std::this_thread::sleep_for(1ms);
  }
  for (auto& t : threads) t.join();
  reading = false;
  reader.join();
  EXPECT_EQ(done.load(), kPosters * kEach);
  EXPECT_GT(reads.load(), 0);
  // Each poster writes only its own match, so the last note, "14", shows that one thread's posts
  // were applied in their posting order.
  EXPECT_EQ(doc->matches[kNext12].boite.note, std::to_string(kEach - 1));
  EXPECT_EQ(doc->matches[kNext13].boite.note, std::to_string(kEach - 1));
  const json b = json::parse(Fetch(port, "GET", "/board.json").body);
  // Every applied change was published through the listener, so the server's board matches the
  // latest version.
  EXPECT_EQ(b["version"], publisher.Latest()->version);
}
