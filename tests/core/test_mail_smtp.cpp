/*
 * Runs CSMTPConnection against ScriptedSmtpServer, a loopback server that follows a script of
 * sends, awaited lines, pauses, drips and closes, and records what the client wrote. Each test
 * builds the script, calls Start, drives the client inside an inner block so the client is gone
 * before Join, and then checks Lines or Received. The tests cover the command order of a full
 * transaction, reply codes other than 250, replies that arrive in fragments or span several lines,
 * time-outs, a peer that closes early, control characters in addresses, and the host:port parsing
 * of ParseServer.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ScriptedSmtpServer.h"
#include "comm/SMTPConnection.h"

using namespace tressil;
using std::chrono::steady_clock;

namespace {

// Fractional seconds on the steady clock, so changes to the system clock cannot affect the timing
// tests.
double SecondsSince(steady_clock::time_point t) {
  return std::chrono::duration<double>(steady_clock::now() - t).count();
}

// The body's second line starts with a dot, which lets the full dialogue check dot-stuffing on the
// wire.
CMailMessage SmallMessage() {
  CMailMessage m;
  m.from = CMailAddress("Tressil", "desk@club.fr");
  m.AddRecipient(CMailAddress("Juge Arbitre", "ref@club.fr"));
  m.subject = "Planning";
  m.SetBody("Planning\r\n.club");
  return m;
}

}  // namespace

// The script answers each command in turn: MAIL FROM, three RCPT TO (To, Cc, Bcc), DATA with 354,
// the content with 250, and QUIT with 221.
TEST(MailSmtp, FullDialogue) {
  ScriptedSmtpServer server;
  server.Greet()
      .Line().Send("250 ok\r\n")                     // MAIL FROM
      .Line().Send("250 ok\r\n")                     // RCPT To
      .Line().Send("250 ok\r\n")                     // RCPT Cc
      .Line().Send("250 ok\r\n")                     // RCPT Bcc
      .Line().Send("354 go\r\n")                     // DATA
      .Data().Send("250 queued\r\n")
      .Line().Send("221 bye\r\n");                   // QUIT
  server.Start();
  CMailMessage m = SmallMessage();
  m.AddRecipient(CMailAddress("cc@club.fr"), RECIPIENT_CC);
  m.AddRecipient(CMailAddress("bcc@club.fr"), RECIPIENT_BCC);
  std::vector<std::string> pieces;
  {
    CSMTPConnection c;
    ASSERT_TRUE(c.Connect("127.0.0.1", server.Port()));
    EXPECT_TRUE(c.IsConnected());
    EXPECT_TRUE(c.SendMessage(m));
    EXPECT_EQ(c.LastReplyCode(), 250);
    pieces = m.ContentPieces();
    EXPECT_TRUE(c.Disconnect());
    EXPECT_FALSE(c.IsConnected());
  }
  server.Join();
  const auto& lines = server.Lines();
  // The eight entries are HELO, MAIL FROM, three RCPT TO, DATA, the whole content through its
  // terminating dot line (read by Data as one entry), and QUIT.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].rfind("HELO ", 0), 0u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "\r\n");
  EXPECT_EQ(lines[1], "MAIL FROM:<desk@club.fr>\r\n");  // the address, not the name
  EXPECT_EQ(lines[2], "RCPT TO: <ref@club.fr>\r\n");
  EXPECT_EQ(lines[3], "RCPT TO: <cc@club.fr>\r\n");
  EXPECT_EQ(lines[4], "RCPT TO: <bcc@club.fr>\r\n");
  EXPECT_EQ(lines[5], "DATA\r\n");
  std::string data;
  for (const auto& p : pieces) data += p;
  // The Date line may have ticked over between the two builds; compare from the MIME lines.
  const size_t mime = data.find("MIME-Version");
  ASSERT_NE(mime, std::string::npos);
  // The wire content must equal the joined pieces plus the CRLF dot CRLF terminator and must also
  // contain the doubled dot, so the pieces ContentPieces returns already carry the stuffed form.
  EXPECT_EQ(lines[6].substr(lines[6].find("MIME-Version")), data.substr(mime) + "\r\n.\r\n");
  EXPECT_NE(lines[6].find("\r\n..club"), std::string::npos);  // dot-stuffed on the wire
  EXPECT_EQ(lines[6].find("bcc@club.fr"), std::string::npos);  // Bcc in no header
  EXPECT_EQ(lines[7], "QUIT\r\n");
}

// A 554 greeting makes Connect fail, yet the client still sends QUIT. LastReply keeps the reply
// text without its CRLF.
TEST(MailSmtp, RefusedGreetingStillGetsQuit) {
  ScriptedSmtpServer server;
  server.Send("554 no service here\r\n").Line().Send("221 bye\r\n");
  server.Start();
  {
    CSMTPConnection c;
    EXPECT_FALSE(c.Connect("127.0.0.1", server.Port()));
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(c.LastReplyCode(), 554);
    EXPECT_EQ(c.LastReply(), "554 no service here");
  }
  server.Join();
  EXPECT_EQ(server.Received(), "QUIT\r\n");
}

// 251 is a 2xx code, but the client accepts only 250 for a recipient. The transaction stops with
// MAIL_ERROR_BAD_COMMAND and the connection stays open.
TEST(MailSmtp, RecipientAnswered251FailsTheTransaction) {
  ScriptedSmtpServer server;
  server.Greet()
      .Line().Send("250 ok\r\n")
      .Line().Send("251 User not local; will forward\r\n")
      .Line().Send("221 bye\r\n");
  server.Start();
  {
    CSMTPConnection c;
    ASSERT_TRUE(c.Connect("127.0.0.1", server.Port()));
    EXPECT_FALSE(c.SendMessage(SmallMessage()));
    EXPECT_EQ(c.LastReply(), "251 User not local; will forward");
    EXPECT_EQ(c.LastReplyCode(), 251);
    EXPECT_EQ(c.LastError(), MAIL_ERROR_BAD_COMMAND);
    EXPECT_TRUE(c.IsConnected());  // SendMessage never disconnects
    EXPECT_TRUE(c.Disconnect());
  }
  server.Join();
  // HELO, MAIL FROM, the single RCPT TO, then QUIT from Disconnect.
  ASSERT_EQ(server.Lines().size(), 4u);
  EXPECT_EQ(server.Lines()[3], "QUIT\r\n");  // no DATA after the refusal
}

// Only the greeting varies between cases. Each case must be read as exactly one reply, including
// the two-line answer to HELO that the script sends afterwards.
TEST(MailSmtp, ReplyFragmentsAndMultiLineReplies) {
  struct Case {
    const char* what;
    std::function<void(ScriptedSmtpServer&)> greeting;
  };
  const Case cases[] = {
      {"code split across three receives",
       [](ScriptedSmtpServer& s) { s.Send("2").Pause(300).Send("20 rea").Pause(300).Send("dy\r\n"); }},
      {"two-line reply in one receive",
       [](ScriptedSmtpServer& s) { s.Send("220-first line\r\n220 second line\r\n"); }},
      {"continuation and last line in separate receives",
       [](ScriptedSmtpServer& s) { s.Send("220-first line\r\n").Pause(400).Send("220 ready\r\n"); }},
      {"reply over 255 bytes",
       [](ScriptedSmtpServer& s) { s.Send("220 " + std::string(9000, 'x') + "\r\n"); }},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    ScriptedSmtpServer server;
    tc.greeting(server);
    // Nothing of one reply may be left over for the next: MAIL FROM is answered, the
    // recipient is not, so its step must time out with nothing received.
    server.Line().Send("250-hello\r\n250 SIZE\r\n").Line().Send("250 ok\r\n").Line();
    server.Start();
    {
      CSMTPConnection c;
      ASSERT_TRUE(c.Connect("127.0.0.1", server.Port())) << c.LastReply();
      // Set after Connect, so the 300 and 400 ms pauses in the greeting fall under the connect
      // time-out (2 s, as ServerThatNeverGreets shows). Only the unanswered RCPT step waits the
      // 300 ms.
      c.SetTimeout(300);
      EXPECT_FALSE(c.SendMessage(SmallMessage()));
      EXPECT_EQ(c.LastError(), MAIL_ERROR_BAD_COMMAND);
      // An empty reply shows that the RCPT step got no bytes at all, so no tail of the greeting or
      // of the HELO reply was carried over.
      EXPECT_EQ(c.LastReply(), "");
    }
    server.Join();
    // The script reads only three lines: HELO, MAIL FROM and RCPT TO.
    ASSERT_EQ(server.Lines().size(), 3u);
    EXPECT_EQ(server.Lines()[2], "RCPT TO: <ref@club.fr>\r\n");
  }
}

// The refusal is 5004 characters and must come back in LastReply with none of it cut off.
TEST(MailSmtp, LongReplyIsKeptWhole) {
  const std::string refusal = "550 " + std::string(5000, 'n');
  ScriptedSmtpServer server;
  server.Greet().Line().Send("250 ok\r\n").Line().Send(refusal + "\r\n").Line().Send("221 bye\r\n");
  server.Start();
  {
    CSMTPConnection c;
    ASSERT_TRUE(c.Connect("127.0.0.1", server.Port()));
    EXPECT_FALSE(c.SendMessage(SmallMessage()));
    EXPECT_EQ(c.LastReply(), refusal);
    EXPECT_TRUE(c.Disconnect());
  }
  server.Join();
}

// Slow (about 4 s): 2 s for the greeting, then 2 s for the answer to QUIT.
TEST(MailSmtp, ServerThatNeverGreets) {
  ScriptedSmtpServer server;
  server.Line();  // waits for QUIT and never answers
  server.Start();
  const auto t0 = steady_clock::now();
  {
    CSMTPConnection c;
    EXPECT_FALSE(c.Connect("127.0.0.1", server.Port()));
    EXPECT_EQ(c.LastError(), MAIL_ERROR_TIMED_OUT);
  }
  const double elapsed = SecondsSince(t0);
  // About 4 s are expected; the wide upper margin leaves room for slow schedulers.
  EXPECT_GT(elapsed, 3.9);
  EXPECT_LT(elapsed, 6.0);
  server.Join();
  EXPECT_EQ(server.Received(), "QUIT\r\n");
}

// Slow (about 12 s): a server that sends one byte every 1.5 s keeps the idle time-out
// from ever expiring; the whole-reply bound ends the greeting at 10 s and the QUIT after it
// gets 2 s.
TEST(MailSmtp, DrippingServerIsLeftWithinTheBound) {
  ScriptedSmtpServer server;
  // One byte every 1.5 s: 46 bytes would take about 69 s, far past the whole-reply bound.
  server.Drip("220 " + std::string(40, 'x') + "\r\n", 1500);
  server.Start();
  const auto t0 = steady_clock::now();
  {
    CSMTPConnection c;
    EXPECT_FALSE(c.Connect("127.0.0.1", server.Port()));
    EXPECT_EQ(c.LastError(), MAIL_ERROR_TIMED_OUT);
    EXPECT_EQ(c.LastReply().substr(0, 4), "220 ");  // what dripped in, kept for the log
    EXPECT_FALSE(c.IsConnected());
  }
  const double elapsed = SecondsSince(t0);
  // The greeting is cut at kMaxReplyMs and QUIT then gets 2 s. With the 10 s the comment above
  // gives, the run must last more than 10 s and less than 13 s.
  const double bound = (CSMTPConnection::kMaxReplyMs + 2000) / 1000.0;
  EXPECT_GT(elapsed, CSMTPConnection::kMaxReplyMs / 1000.0);
  EXPECT_LT(elapsed, bound + 1.0);
  server.Join();
}

// The peer sends part of the MAIL FROM reply and closes. The client must fail at once, keep the
// partial text, and report that QUIT got no acknowledgement.
TEST(MailSmtp, ServerClosingMidReplyFailsAtOnce) {
  ScriptedSmtpServer server;
  server.Greet().Line().Send("250 o").Pause(50).Close();
  server.Start();
  {
    CSMTPConnection c;
    ASSERT_TRUE(c.Connect("127.0.0.1", server.Port()));
    const auto t0 = steady_clock::now();
    EXPECT_FALSE(c.SendMessage(SmallMessage()));
    EXPECT_EQ(c.LastReply(), "250 o");
    EXPECT_FALSE(c.Disconnect());  // nobody left to acknowledge QUIT
    // A closed connection is noticed at once: no spinning until the idle time-out.
    EXPECT_LT(SecondsSince(t0), 1.5);
  }
  server.Join();
}

// Each address holds a CR, LF or tab. Sent as is, the first one would end the command line early
// and add a second command. The message must be refused before MAIL FROM is written.
TEST(MailSmtp, ControlCharacterInAddressIsRefusedBeforeSending) {
  const char* const addresses[] = {"ref@club.fr\r\nRCPT TO: <evil@x.fr>", "ref@club.fr\n",
                                   "ref\t@club.fr"};
  for (bool inSender : {false, true}) {
    for (const char* bad : addresses) {
      SCOPED_TRACE(bad);
      ScriptedSmtpServer server;
      server.Greet().Line().Send("221 bye\r\n");
      server.Start();
      {
        CSMTPConnection c;
        ASSERT_TRUE(c.Connect("127.0.0.1", server.Port()));
        CMailMessage m = SmallMessage();
        if (inSender)
          m.from.address = bad;
        else
          m.AddRecipient(CMailAddress(bad), RECIPIENT_CC);
        EXPECT_FALSE(c.SendMessage(m));
        EXPECT_TRUE(c.Disconnect());
      }
      server.Join();
      // Only HELO and QUIT reach the server, in both the sender case and the recipient case.
      ASSERT_EQ(server.Lines().size(), 2u);
      EXPECT_EQ(server.Lines()[1], "QUIT\r\n");  // nothing between HELO and QUIT
    }
  }
}

// The server is destroyed after handing out its port, so nothing listens there. Disconnect on a
// connection that never opened returns false.
TEST(MailSmtp, ConnectionRefusedByTheHost) {
  std::uint16_t port;
  {
    ScriptedSmtpServer closed;  // a free port with nobody listening once it is gone
    port = closed.Port();
  }
  CSMTPConnection c;
  EXPECT_FALSE(c.Connect("127.0.0.1", port));
  EXPECT_FALSE(c.IsConnected());
  EXPECT_FALSE(c.Disconnect());
}

// Surrounding spaces are trimmed and a missing port means 25. An empty host, an empty port, 0,
// anything above 65535 or trailing non-digits all fail. Host and port are checked only on success.
TEST(MailSmtp, ServerSetting) {
  const struct {
    const char* text;
    bool ok;
    const char* host;
    int port;
  } cases[] = {
      {"smtp.club.fr", true, "smtp.club.fr", 25},
      {"smtp.club.fr:587", true, "smtp.club.fr", 587},
      {"  10.0.0.2:2525 ", true, "10.0.0.2", 2525},
      {"smtp.club.fr:", false, "", 0},
      {"smtp.club.fr:0", false, "", 0},
      {"smtp.club.fr:65536", false, "", 0},
      {"smtp.club.fr:25x", false, "", 0},
      {":25", false, "", 0},
      {"", false, "", 0},
      {"   ", false, "", 0},
  };
  for (const auto& c : cases) {
    std::string host;
    std::uint16_t port = 0;
    EXPECT_EQ(ParseServer(c.text, host, port), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(host, c.host);
      EXPECT_EQ(port, c.port);
    }
  }
}
