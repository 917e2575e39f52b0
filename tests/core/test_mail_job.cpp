/*
 * Tests the worker that mails a planning file over SMTP and the step that prepares its job from
 * stored settings. Each fixture test fills a MailJob and runs StartMailWorker against a
 * ScriptedSmtpServer, or against an address where nothing answers. It then checks four things: the
 * single message posted to the RecordingMessagePort, the last log text, whether the recipient was
 * saved under "messagerie"/"destinataire", and that the attachment file is gone. The clock and the
 * global Settings are shared process state, so they are set in SetUp and reset in TearDown or at
 * the end of a test.
 */
#include <gtest/gtest.h>

#include "MailTestUtil.h"
#include "ScriptedSmtpServer.h"
#include "TestUtil.h"
#include "comm/MailJob.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "model/Clock.h"
#include "model/FileUtil.h"

using namespace tressil;

namespace {

class MailWorker : public ::testing::Test {
 protected:
  // Fixes the clock so the time written into the mail body is known ("10:01:00" in
  // SuccessfulSend), and clears the settings and default account so no earlier test leaks a
  // server, sender or recipient.
  void SetUp() override {
    SetClock(&clock_);
    Settings().ClearSettings();
    SetDefaultMailAccount("", "");
    attachment_ = dir_.File("TSL Samedi 21_08_2010.pgx");
    // The attachment holds a byte above 0x7F that is not valid UTF-8, so it only passes through
    // intact if it is sent as raw bytes.
    WriteBytes(attachment_, "<?xml version=\"1.0\"?>\r\n<planning>\xe9</planning>\r\n");
    job_.SetRecipient("ref@club.fr");
    job_.SetSender("desk@club.fr");
    job_.SetAttachmentPath(attachment_);
    job_.SetSubject("Planning du Samedi 21/08/2010");
    job_.SetSecondBodyLine("Open d'été - TC Saint-Éloi");
  }
  void TearDown() override {
    SetClock(nullptr);
    Settings().ClearSettings();
  }

  // Runs the worker on its own thread, as the dialog does, and waits for it.
  bool Run() {
    // Captured by reference; this is only sound because join() runs before the function returns.
    bool finishedWith = false;
    // Every log callback appends a string, and each one holds the whole log so far, so the tests
    // read only logs_.back().
    std::thread t = StartMailWorker(job_, port_, [this](const std::string& log) {
      logs_.push_back(log);
    }, [&finishedWith](bool sent) { finishedWith = sent; });
    t.join();
    // A finished worker must set done, whatever the outcome.
    EXPECT_TRUE(job_.done);
    return finishedWith;
  }

  CFixedClock clock_{LocalTime{2010, 8, 21, 10, 1, 0, 6}};
  TempDir dir_;
  std::string attachment_;
  MailJob job_;
  RecordingMessagePort port_;
  std::vector<std::string> logs_;
};

}  // namespace

TEST_F(MailWorker, SuccessfulSend) {
  ScriptedSmtpServer server;
  server.Greet().AcceptOneMessage();
  server.Start();
  job_.SetServer(server.Address());
  EXPECT_TRUE(Run());
  server.Join();

  using Msg = std::pair<int, std::string>;
  EXPECT_EQ(port_.Messages(),
            (std::vector<Msg>{{ICON_INFO, "Le planning a été correctement envoyé en pièce "
                                          "jointe à <ref@club.fr>"}}));
  ASSERT_FALSE(logs_.empty());
  EXPECT_EQ(logs_.back(), "Connexion au serveur de courrier " + server.Address() +
                              "...\nOK\nEnvoi du message ...\nOK\nDeconnexion ...\n");
  EXPECT_EQ(Settings().GetSetting("messagerie", "destinataire", ""), "ref@club.fr");
  // The attachment is removed after a successful send as well as after every failure checked
  // below.
  EXPECT_FALSE(FileExists(attachment_));  // the temporary exchange file is gone

  // The server records one string per client line. Index 1 and 2 are the envelope commands, and
  // index 4 holds the whole message text up to its end marker.
  const auto& lines = server.Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "MAIL FROM:<desk@club.fr>\r\n");
  EXPECT_EQ(lines[2], "RCPT TO: <ref@club.fr>\r\n");
  const std::string& data = lines[4];
  EXPECT_NE(data.find("From: Tressil <desk@club.fr>\r\n"), std::string::npos);
  EXPECT_NE(data.find("To: Juge Arbitre <ref@club.fr>\r\n"), std::string::npos);
  EXPECT_NE(data.find("Subject: Planning du Samedi 21/08/2010\r\n"), std::string::npos);
  // The body's first line is the subject followed by two spaces and the clock time. The second
  // body line is quoted-printable encoded, so "é" becomes =C3=A9 and "É" becomes =C3=89.
  EXPECT_NE(data.find("Planning du Samedi 21/08/2010  10:01:00\r\n"
                      "Open d'=C3=A9t=C3=A9 - TC Saint-=C3=89loi"),
            std::string::npos);
  EXPECT_NE(data.find("filename=\"TSL Samedi 21_08_2010.pgx\""), std::string::npos);
}

TEST_F(MailWorker, ServerUnreachableOrMistyped) {
  std::uint16_t freePort;
  {
    ScriptedSmtpServer gone;
    freePort = gone.Port();
  }
  // The first address is refused by the system, and the second has a port that is not a number.
  // Both must give the same error text.
  for (const std::string& server : {"127.0.0.1:" + std::to_string(freePort),
                                   std::string("127.0.0.1:smtp")}) {
    SCOPED_TRACE(server);
    // The previous run deleted the attachment, so it is written again before each case.
    WriteBytes(attachment_, "x");
    logs_.clear();
    port_.ClearMessages();
    job_.SetServer(server);
    EXPECT_FALSE(Run());
    using Msg = std::pair<int, std::string>;
    EXPECT_EQ(port_.Messages(),
              (std::vector<Msg>{
                  {ICON_ERROR, "<" + server + "> Connexion au serveur de courrier impossible"}}));
    ASSERT_FALSE(logs_.empty());
    EXPECT_EQ(logs_.back(), "Connexion au serveur de courrier " + server + "...\n<" + server +
                                "> Connexion refusée");
    EXPECT_FALSE(FileExists(attachment_));
    // A failed send never stores the recipient.
    EXPECT_FALSE(Settings().Contains("messagerie", "destinataire"));
  }
}

TEST_F(MailWorker, RecipientRefused) {
  ScriptedSmtpServer server;
  // After the greeting the script answers MAIL FROM with 250 and RCPT TO with 550, then replies
  // 221 to the QUIT the worker still sends.
  server.Greet()
      .Line().Send("250 ok\r\n")
      .Line().Send("550 5.1.1 No such user\r\n")
      .Line().Send("221 bye\r\n");
  server.Start();
  job_.SetServer(server.Address());
  Settings().SetSetting("messagerie", "destinataire", "before@club.fr");
  EXPECT_FALSE(Run());
  server.Join();
  using Msg = std::pair<int, std::string>;
  EXPECT_EQ(port_.Messages(),
            (std::vector<Msg>{{ICON_ERROR, "Adresse du destinataire <ref@club.fr> ou de "
                                           "l'expéditeur <desk@club.fr> erronée"}}));
  ASSERT_FALSE(logs_.empty());
  // On a refused command, the server's reply text takes the place of "OK" in the log.
  EXPECT_EQ(logs_.back(), "Connexion au serveur de courrier " + server.Address() +
                              "...\nOK\nEnvoi du message ...\n550 5.1.1 No such user\n"
                              "Deconnexion ...\n");
  // The recipient stored before the run survives the failure unchanged.
  EXPECT_EQ(Settings().GetSetting("messagerie", "destinataire", ""), "before@club.fr");
  EXPECT_FALSE(FileExists(attachment_));
  EXPECT_EQ(server.Lines().back(), "QUIT\r\n");
}

TEST_F(MailWorker, MissingAttachmentConnectsToNobody) {
  ScriptedSmtpServer server;  // listening, never started: a connection would wait there
  job_.SetServer(server.Address());
  job_.SetAttachmentPath(dir_.File("absent.pgx"));
  EXPECT_FALSE(Run());
  using Msg = std::pair<int, std::string>;
  // A missing attachment is a warning rather than an error, and it is reported before any network
  // step.
  EXPECT_EQ(port_.Messages(),
            (std::vector<Msg>{{ICON_WARNING, "La pièce jointe n'est pas accessible"}}));
  EXPECT_TRUE(logs_.empty());  // the log is never shown
  // Nothing connected to the listening socket, so the worker never tried to reach the server.
  EXPECT_FALSE(server.HasPendingConnection());
}

TEST_F(MailWorker, ControlCharacterInAddressSendsNothing) {
  const struct {
    std::string recipient, sender, shown;
  } cases[] = {
      {"ref@club.fr\r\nRCPT TO: <spam@x.fr>", "desk@club.fr",
       "Adresse du destinataire <ref@club.fr??RCPT TO: <spam@x.fr>> ou de l'expéditeur "
       "<desk@club.fr> erronée"},
      {"ref@club.fr", "desk@club.fr\nDATA",
       "Adresse du destinataire <ref@club.fr> ou de l'expéditeur <desk@club.fr?DATA> erronée"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    ScriptedSmtpServer server;
    job_.SetServer(server.Address());
    job_.SetRecipient(c.recipient);
    job_.SetSender(c.sender);
    WriteBytes(attachment_, "x");
    port_.ClearMessages();
    EXPECT_FALSE(Run());
    // The address check runs before the connection, so a CR LF inside an address can never reach
    // the server as an extra command.
    EXPECT_FALSE(server.HasPendingConnection());  // not even a connection
    using Msg = std::pair<int, std::string>;
    EXPECT_EQ(port_.Messages(), (std::vector<Msg>{{ICON_ERROR, c.shown}}));
    EXPECT_FALSE(FileExists(attachment_));
    EXPECT_FALSE(Settings().Contains("messagerie", "destinataire"));
  }
}

TEST(MailJobRecord, TextsAreCutAt259Bytes) {
  MailJob job;
  job.SetRecipient(std::string(300, 'a'));
  EXPECT_EQ(job.Recipient(), std::string(259, 'a'));
  // A two-byte character across the limit is left out whole.
  job.SetSubject(std::string(258, 'a') + "é" + "b");
  // The input is 258 + 2 + 1 = 260 bytes. A cut at 259 bytes would fall inside "é", so the cut
  // moves back to 258 bytes.
  EXPECT_EQ(job.Subject(), std::string(258, 'a'));
  job.SetServer("smtp.club.fr:587");
  EXPECT_EQ(job.Server(), "smtp.club.fr:587");
  const std::string deep = "/" + std::string(400, 'd') + "/TSL x.pgx";
  job.SetAttachmentPath(deep);
  EXPECT_EQ(job.AttachmentPath(), deep);  // a path is never cut
  // A job that was never run already reports done.
  EXPECT_TRUE(job.done);
}

TEST(MailPreparation, CommandSteps) {
  struct Case {
    const char* what;
    const char* storedServer;  // nullptr: not in the settings
    const char* storedSender;
    const char* defaultServer;
    const char* defaultSender;
    bool writes;
    MailPreparation result;
    const char* server;
    // The posted text must equal FrenchString of this id, and it is always posted with the warning
    // icon.
    int warning;  // string id posted, 0 for none
  };
  const Case cases[] = {
      {"nothing configured", nullptr, nullptr, "", "", true, MailPreparation::SettingsMissing, "",
       149},
      {"stored texts empty, defaults found", "", "", "smtp.isp.fr", "me@isp.fr", true,
       MailPreparation::Ready, "smtp.isp.fr", 0},
      {"stored texts win", "mail.club.fr:587", "desk@club.fr", "smtp.isp.fr", "me@isp.fr", true,
       MailPreparation::Ready, "mail.club.fr:587", 0},
      {"sender missing", "mail.club.fr", "", "", "", true, MailPreparation::SettingsMissing,
       "mail.club.fr", 149},
      {"exchange file not written", "mail.club.fr", "desk@club.fr", "", "", false,
       MailPreparation::AttachmentNotWritten, "mail.club.fr", 151},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings().ClearSettings();
    if (c.storedServer) Settings().SetSetting("messagerie", "serveur", c.storedServer);
    if (c.storedSender) Settings().SetSetting("messagerie", "expediteur", c.storedSender);
    Settings().SetSetting("messagerie", "destinataire", "ref@club.fr");
    SetDefaultMailAccount(c.defaultServer, c.defaultSender);

    MailJob job;
    RecordingMessagePort port;
    std::vector<std::string> written;
    // The writer callback records the exchange-file path it is asked for and reports success
    // according to c.writes. That path is the folder, then "/TSL ", then the first info text, then
    // ".pgx".
    const auto result = PrepareMailJob(
        job, PlanningMailInfo{"Samedi 21_08_2010", "Planning du Samedi 21/08/2010", "Open - TC"},
        "/data/Planning", port, [&](const std::string& path) {
          written.push_back(path);
          return c.writes;
        });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(job.Server(), c.server);
    EXPECT_EQ(job.Recipient(), "ref@club.fr");
    const auto messages = port.Messages();
    if (c.warning) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].first, ICON_WARNING);
      EXPECT_EQ(messages[0].second, FrenchString(c.warning));
    } else {
      EXPECT_TRUE(messages.empty());
    }
    // Settings are checked before the exchange file is written, so an incomplete configuration
    // writes nothing.
    if (c.result == MailPreparation::SettingsMissing) {
      EXPECT_TRUE(written.empty());  // no temporary file before the settings are complete
    } else {
      EXPECT_EQ(written, std::vector<std::string>{"/data/Planning/TSL Samedi 21_08_2010.pgx"});
    }
    if (c.result == MailPreparation::Ready) {
      EXPECT_EQ(job.Subject(), "Planning du Samedi 21/08/2010");
      EXPECT_EQ(job.SecondBodyLine(), "Open - TC");
    }
  }
  // This test has no fixture, so it resets the global default account and settings itself.
  SetDefaultMailAccount("", "");
  Settings().ClearSettings();
}
