// Sending the planning by mail as the desk sees it: the command's enabling rule, the
// settings asked for when missing, dialog 170 with its log, the messages list, the ready
// flag during a send and the close that waits for the send. A small SMTP server runs in
// the test on the interface thread's event loop.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/SendMailDlg.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/options/MessageriePage.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

// Answers one client at a time: 220, then 250 / 250 / 250 / 354 / 250 / 221 by command,
// each reply replaceable. The reply to the end of data can be held back until Release().
class SmtpPeer : public QObject {
 public:
  // The server listens on the loopback interface on port 0, so the system picks a free port and
  // parallel runs do not clash; Address reads the chosen port back. New clients are taken in
  // Accept.
  SmtpPeer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
  }

  QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

  // Sent as soon as a client connects; a test replaces it with a 554 line so the server refuses
  // before any command.
  QByteArray greeting = "220 test ready\r\n";
  // Written for every RCPT line; a 550 line here makes the recipient step fail before DATA, so no
  // message is stored.
  QByteArray rcptReply = "250 recipient ok\r\n";
  // When true, the 250 that follows the end of data is not written until Release is called, which
  // keeps the client's send open for as long as the test needs.
  bool holdEndOfData = false;

  QList<QByteArray> commands;  // every command line, without CR LF
  QList<QByteArray> messages;  // every message content, without the end-of-data line
  // Set by Read when a message arrives while holdEndOfData is on; tests poll it to know the client
  // is now waiting on the held reply.
  bool holding = false;        // a message is in, its reply held back
  int quits = 0;

  // Writes the held 250 to the most recent client. socket_ is a QPointer, so if that client has
  // disconnected and its socket was deleted, the write is skipped.
  void Release() {
    holding = false;
    if (socket_) socket_->write("250 queued\r\n");
  }

 private:
  // Every pending connection becomes the current socket_, and the buffer and data flag are reset
  // so a new client starts in command mode. A socket deletes itself on disconnect, which leaves
  // socket_ null.
  void Accept() {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
      socket_ = s;
      buffer_.clear();
      inData_ = false;
      // The socket is captured so replies go back to the client that sent the bytes, even if a
      // later client has replaced socket_.
      QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { Read(s); });
      QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      s->write(greeting);
    }
  }

  // Consumes as many complete units as the buffer holds: a message ending in CR LF . CR LF while
  // in data mode, otherwise a command line ending in CR LF. An incomplete unit stays in buffer_
  // and is finished by a later readyRead.
  void Read(QTcpSocket* s) {
    buffer_ += s->readAll();
    for (;;) {
      if (inData_) {
        const qsizetype end = buffer_.indexOf("\r\n.\r\n");
        if (end < 0) return;
        // The message keeps the CR LF of its last line and drops the terminator, whose five bytes
        // are then removed. Example: "abc\r\n.\r\nQUIT\r\n" gives end 3, message "abc\r\n" and
        // leaves "QUIT\r\n" to be read as a command.
        messages << buffer_.left(end + 2);
        buffer_.remove(0, end + 5);
        inData_ = false;
        if (holdEndOfData) {
          holding = true;
        } else {
          s->write("250 queued\r\n");
        }
        // Loops again so a command sent in the same read as the message, such as QUIT, is answered
        // without waiting for more data.
        continue;
      }
      const qsizetype end = buffer_.indexOf("\r\n");
      if (end < 0) return;
      const QByteArray line = buffer_.left(end);
      buffer_.remove(0, end + 2);
      commands << line;
      // Only the first four characters, upper-cased, choose the reply, so "ehlo x" matches EHLO
      // and "MAIL FROM:<...>" matches MAIL; anything else gets the 500 below.
      const QByteArray verb = line.left(4).toUpper();
      if (verb == "HELO" || verb == "EHLO" || verb == "MAIL") {
        s->write("250 ok\r\n");
      } else if (verb == "RCPT") {
        s->write(rcptReply);
      } else if (verb == "DATA") {
        inData_ = true;
        s->write("354 go ahead\r\n");
      } else if (verb == "QUIT") {
        ++quits;
        s->write("221 bye\r\n");
        s->disconnectFromHost();
      } else {
        s->write("500 what\r\n");
      }
    }
  }

  QTcpServer server_;
  QPointer<QTcpSocket> socket_;
  QByteArray buffer_;
  bool inData_ = false;
};

// A string of the resource table by its id, as a QString for comparison with what the dialog and
// the message list show.
QString Str(int id) { return QString::fromStdString(LoadString(id)); }

// Warnings and errors sound; information does not.
class SoundRecorder : public ISoundPlayer {
 public:
  // Counts wave plays and beeps together; the tests expect 0 after an information message and 1
  // after a warning or an error.
  int plays = 0;
  void PlayWave(const QUrl&) override { ++plays; }
  void Beep() override { ++plays; }
};

}  // namespace

// The application is started once for the whole test case; the SMTP peer and the send command are
// built fresh by init and dropped by cleanup for each test.
class SendMailTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;
  std::unique_ptr<SmtpPeer> peer_;
  std::unique_ptr<CSendMailCommand> command_;
  SoundRecorder sound_;

  CMainFrame* Frame() { return app_->MainFrame(); }
  CTressilDoc& Doc() { return Frame()->Document(); }
  CMessageList& Messages() { return *Frame()->Messages(); }
  QDir PlanningDir() { return QDir(QString::fromStdString(Doc().Paths().planningFolder)); }
  // The files of the planning folder whose names start with "TSL ", which is how the exchange file
  // written for the attachment is named; cleanup removes those left behind.
  QStringList Attachments() { return PlanningDir().entryList({"TSL *"}, QDir::Files); }

  // Writes the three keys under "messagerie" that the command reads for the server, the sender and
  // the proposed recipient.
  void SetMailSettings(const QString& server, const QString& sender, const QString& recipient) {
    SetSetting("messagerie", "serveur", server.toStdString());
    SetSetting("messagerie", "expediteur", sender.toStdString());
    SetSetting("messagerie", "destinataire", recipient.toStdString());
  }

  // The command run with the settings in place: the dialog is open.
  CSendMailDlg* OpenDialog() {
    // Run may stop early, after asking for missing settings or failing to write the attachment;
    // nullptr then stands for no visible send dialog.
    command_->Run();
    CSendMailDlg* dialog = command_->Dialog();
    if (!dialog || !dialog->isVisible()) return nullptr;
    return dialog;
  }

 private Q_SLOTS:
  void initTestCase() {
    // The recorder stays installed for the whole test case and is only cleared in cleanupTestCase,
    // after the application is gone.
    SetSoundPlayer(&sound_);
    app_ = StartApp(HiddenAppOptions(tmp_.path()));
    QVERIFY(app_);
    QVERIFY(app_->IsReady());
  }

  // A new peer per test gives default replies and empty counters. The command's ready flag drives
  // the application's, and its state changes refresh the command interface, which is how the exit
  // action follows a send. The demo day is read after a new document so every test starts from the
  // same day, with the settings pointing at this test's peer and plain buttons.
  void init() {
    peer_ = std::make_unique<SmtpPeer>();
    command_ = std::make_unique<CSendMailCommand>(Frame(), Doc(), Messages().Port());
    command_->setReady = [this](bool ready) { app_->SetReady(ready); };
    connect(command_.get(), &CSendMailCommand::stateChanged, Frame(), &CMainFrame::UpdateCommandUI);
    Doc().OnNewDocument();
    QVERIFY(Doc().ReadPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));
    QVERIFY(!Doc().matches.empty());
    Messages().ClearMessages();
    SetMailSettings(peer_->Address(), "secretariat@club.fr", "juge@ligue.fr");
    SetSetting("aspect", "btnGraphic", "0");
    sound_.plays = 0;
  }

  // The command is dropped before the peer it talks to. Checking IsReady here makes any test that
  // leaves a send under way fail, and removing the TSL files keeps Attachments empty for the next
  // test.
  void cleanup() {
    command_.reset();
    peer_.reset();
    QVERIFY(app_->IsReady());
    for (const QString& f : Attachments()) PlanningDir().remove(f);
  }

  // ExitInstance runs before the application is destroyed, and the sound recorder is cleared only
  // after that.
  void cleanupTestCase() {
    app_->ExitInstance();
    app_.reset();
    SetSoundPlayer(nullptr);
  }

  // The command can run only with a day that has matches and no send dialog open; each condition
  // is taken away and given back in turn.
  void enabledForADayWithMatchesAndNoOpenDialog() {
    QVERIFY(command_->CanRun());
    Doc().OnNewDocument();
    QVERIFY(!command_->CanRun());
    QVERIFY(Doc().ReadPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));
    QVERIFY(command_->CanRun());

    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QVERIFY(!command_->CanRun());
    // Run again while it is open: nothing new.
    command_->Run();
    QCOMPARE(command_->Dialog(), dialog);
    // Cancel hides the dialog at once, but Dialog() turns null only once events have run, hence
    // the QTRY wait.
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(command_->CanRun());
    QTRY_VERIFY(!command_->Dialog());
  }

  void dialogShowsTheAddressAndWritesTheAttachment() {
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Envoyer vers un destinataire"));
    QCOMPARE(dialog->Banner()->IconId(), 189);
    QCOMPARE(dialog->Banner()->Title(), QString::fromUtf8("Envoi du planning par mail"));
    QCOMPARE(dialog->Banner()->Text(), Str(179));
    QCOMPARE(dialog->AddressEdit()->text(), QStringLiteral("juge@ligue.fr"));
    QCOMPARE(dialog->SendButton()->text(), QStringLiteral("&Envoyer"));
    QVERIFY(dialog->SendButton()->isDefault());
    QCOMPARE(dialog->CancelButton()->text(), QStringLiteral("&Annuler"));
    QVERIFY(dialog->LogEdit()->isReadOnly());
    QVERIFY(dialog->LogEdit()->toPlainText().isEmpty());
    QCOMPARE(dialog->parentWidget(), Frame());

    // The exchange file of the day, named after its date, waits in the planning folder.
    QCOMPARE(Attachments(), QStringList({"TSL Samedi 19_06_2010.pgx"}));
    QCOMPARE(QString::fromStdString(command_->Job().Subject()),
             QStringLiteral("Planning du Samedi 19/06/2010"));
    QCOMPARE(QString::fromStdString(command_->Job().SecondBodyLine()),
             QString::fromUtf8("Open d'été 2010 - TC Saint-Rémy"));

    // Closed without sending: the file stays for the next command to overwrite.
    dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Attachments().size(), 1);
    QVERIFY(peer_->commands.isEmpty());
  }

  // "1" asks for graphic buttons with an icon and a tooltip each; "0" gives plain buttons with
  // icon id 0 and no tooltip.
  void buttonsFollowTheLookSetting_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("sendIcon");
    QTest::addColumn<int>("cancelIcon");
    QTest::addColumn<QString>("sendTip");
    QTest::addColumn<QString>("cancelTip");
    QTest::newRow("graphic") << "1" << 204 << 200 << Str(152) << Str(178);
    QTest::newRow("plain") << "0" << 0 << 0 << QString() << QString();
  }
  void buttonsFollowTheLookSetting() {
    QFETCH(QString, setting);
    SetSetting("aspect", "btnGraphic", setting.toStdString());
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QTEST(dialog->SendButton()->IconId(), "sendIcon");
    QTEST(dialog->CancelButton()->IconId(), "cancelIcon");
    QTEST(dialog->SendButton()->toolTip(), "sendTip");
    QTEST(dialog->CancelButton()->toolTip(), "cancelTip");
    // Only graphic buttons are flat.
    QCOMPARE(dialog->SendButton()->IsFlat(), setting == "1");
  }

  void f1AsksForTheDialogsTopic() {
    QList<int> asked;
    // The handler captures a local list by reference, so it is cleared right after the key press,
    // before the list goes out of scope.
    SetHelpHandler([&](int context) { asked << context; });
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QTest::keyClick(dialog, Qt::Key_F1);
    SetHelpHandler(nullptr);
    QCOMPARE(asked, QList<int>({1210}));
  }

  void missingSettingsAskForThemFirst() {
    // Cancelled: the command ends with the warning, no file and no dialog.
    SetMailSettings("", "secretariat@club.fr", "juge@ligue.fr");
    int asked = 0;
    OnModal<COptionsDlg>([&](COptionsDlg* d) {
      ++asked;
      QCOMPARE(d->windowTitle(), Str(150));
      QCOMPARE(d->ActiveIndex(), int(COptionsDlg::kMessagerie));
      QVERIFY(d->Messagerie()->ServerEdit()->text().isEmpty());
      QCOMPARE(d->Messagerie()->SenderEdit()->text(), QStringLiteral("secretariat@club.fr"));
      QTest::mouseClick(d->CancelButton(), Qt::LeftButton);
    });
    command_->Run();
    QCOMPARE(asked, 1);
    QVERIFY(!command_->Dialog());
    QVERIFY(Attachments().isEmpty());
    QCOMPARE(Messages().LineCount(), 1);
    QCOMPARE(Messages().LineIcon(0), int(ICON_WARNING));
    QVERIFY(Messages().LineText(0).endsWith(Str(149)));
    QCOMPARE(sound_.plays, 1);
    // The default "?" would come back for a missing key, so an empty result shows the key is
    // present and still empty after Cancel.
    QCOMPARE(QString::fromStdString(GetSetting("messagerie", "serveur", "?")), QString());

    // Filled in and validated: the command goes on to the dialog with what was typed.
    SetMailSettings("", "", "");
    OnModal<COptionsDlg>([&](COptionsDlg* d) {
      ++asked;
      QTest::keyClicks(d->Messagerie()->ServerEdit(), peer_->Address());
      QTest::keyClicks(d->Messagerie()->SenderEdit(), "desk@club.fr");
      QTest::keyClicks(d->Messagerie()->RecipientEdit(), "arbitre@ligue.fr");
      QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    CSendMailDlg* dialog = OpenDialog();
    QCOMPARE(asked, 2);
    QVERIFY(dialog);
    QCOMPARE(dialog->AddressEdit()->text(), QStringLiteral("arbitre@ligue.fr"));
    // The job is built from what was typed in the options dialog, not from the settings set by
    // init.
    QCOMPARE(QString::fromStdString(command_->Job().Server()), peer_->Address());
    QCOMPARE(QString::fromStdString(command_->Job().Sender()), QStringLiteral("desk@club.fr"));
    QCOMPARE(Attachments().size(), 1);
  }

  void anAttachmentThatCannotBeWrittenEndsTheCommand() {
    // A folder where the file should go: the exchange file cannot be written.
    QVERIFY(PlanningDir().mkdir("TSL Samedi 19_06_2010.pgx"));
    command_->Run();
    QVERIFY(PlanningDir().rmdir("TSL Samedi 19_06_2010.pgx"));
    QVERIFY(!command_->Dialog());
    QCOMPARE(Messages().LineCount(), 1);
    QCOMPARE(Messages().LineIcon(0), int(ICON_WARNING));
    QVERIFY(Messages().LineText(0).endsWith(Str(151)));
    QVERIFY(Attachments().isEmpty());
    // A failed attachment leaves the command runnable for another try.
    QVERIFY(command_->CanRun());
  }

  void aSuccessfulSendClosesTheDialogAndReports() {
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    // The QPointer turns null once the dialog is deleted, which is how the test waits for it to go
    // after a success.
    QPointer<CSendMailDlg> alive(dialog);
    QStringList logs;
    // Every state of the log is kept; the last one is the full log at the end of the send.
    connect(dialog->LogEdit(), &QPlainTextEdit::textChanged, this,
            [&] { logs << dialog->LogEdit()->toPlainText(); });
    QSignalSpy ended(dialog, &CSendMailDlg::sendEnded);

    // The address edited in the dialog is the one the RCPT line uses, and the one the next command
    // proposes.
    dialog->AddressEdit()->setText("autre.juge@ligue.fr");
    QTest::mouseClick(dialog->SendButton(), Qt::LeftButton);
    // During a send the address and Send are disabled while Cancel stays enabled.
    QVERIFY(!dialog->SendButton()->isEnabled());
    QVERIFY(!dialog->AddressEdit()->isEnabled());
    QVERIFY(dialog->CancelButton()->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(!alive, 10000);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toBool(), true);
    QVERIFY(app_->IsReady());

    const QString server = peer_->Address();
    QVERIFY(!logs.isEmpty());
    // The full log as lines: connecting to the server followed by OK, then the next step followed
    // by OK, then the closing line, each ending in a newline.
    QCOMPARE(logs.last(), Str(138) + " " + server + "...\nOK\n" + Str(142) + "\nOK\n" + Str(145) +
                              "\n");
    QCOMPARE(Messages().LineIcon(0), int(ICON_INFO));
    QVERIFY(Messages().LineText(0).endsWith(Str(143) + " <autre.juge@ligue.fr>"));
    QCOMPARE(sound_.plays, 0);

    // What went to the server, and what is left behind.
    QVERIFY(peer_->commands.contains("RCPT TO: <autre.juge@ligue.fr>"));
    QVERIFY(peer_->commands.contains("MAIL FROM:<secretariat@club.fr>"));
    QCOMPARE(peer_->messages.size(), 1);
    QVERIFY(peer_->messages.first().contains("TSL Samedi 19_06_2010.pgx"));
    // QUIT may arrive after the dialog has gone, hence the QTRY wait.
    QTRY_COMPARE(peer_->quits, 1);
    QVERIFY(Attachments().isEmpty());

    // The next command proposes the address just used.
    QVERIFY(command_->CanRun());
    dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->AddressEdit()->text(), QStringLiteral("autre.juge@ligue.fr"));
  }

  void aRefusedSendKeepsTheDialogAndItsLog() {
    // The recipient is refused with 550, so the send ends with false before any message is sent.
    peer_->rcptReply = "550 5.1.1 no such user\r\n";
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QSignalSpy ended(dialog, &CSendMailDlg::sendEnded);
    QTest::mouseClick(dialog->SendButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
    QCOMPARE(ended.first().first().toBool(), false);
    QVERIFY(app_->IsReady());

    // Still there, with the server's words; the button stays disabled.
    QTest::qWait(100);
    QVERIFY(dialog->isVisible());
    QCOMPARE(command_->Dialog(), dialog);
    const QString log = dialog->LogEdit()->toPlainText();
    // The server's own reply takes the place of OK on the recipient step, while the closing line
    // is still written.
    QCOMPARE(log, Str(138) + " " + peer_->Address() + "...\nOK\n" + Str(142) +
                      "\n550 5.1.1 no such user\n" + Str(145) + "\n");
    QVERIFY(!dialog->SendButton()->isEnabled());
    QVERIFY(!dialog->AddressEdit()->isEnabled());
    QCOMPARE(Messages().LineIcon(0), int(ICON_ERROR));
    QVERIFY(Messages().LineText(0).contains(
        QString::fromUtf8("Adresse du destinataire <juge@ligue.fr> ou de l'expéditeur "
                          "<secretariat@club.fr> erronée")));
    QCOMPARE(sound_.plays, 1);
    QVERIFY(Attachments().isEmpty());
    // A refused send leaves the stored recipient as it was.
    QCOMPARE(QString::fromStdString(GetSetting("messagerie", "destinataire", "")),
             QStringLiteral("juge@ligue.fr"));
    QVERIFY(peer_->messages.isEmpty());

    // "&Annuler" now closes at once.
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(command_->CanRun());
  }

  void anUnreachableServerIsReported() {
    // Nothing in the test listens on port 1 of the loopback interface, so the connection fails;
    // the longer timeout leaves room for that failure to be reported.
    const QString server = QStringLiteral("127.0.0.1:1");
    SetSetting("messagerie", "serveur", server.toStdString());
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QSignalSpy ended(dialog, &CSendMailDlg::sendEnded);
    QTest::mouseClick(dialog->SendButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 20000);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->LogEdit()->toPlainText(),
             Str(138) + " " + server + "...\n<" + server + "> " + Str(141));
    QCOMPARE(Messages().LineIcon(0), int(ICON_ERROR));
    QVERIFY(Messages().LineText(0).endsWith("<" + server + "> " + Str(140)));
    QVERIFY(Attachments().isEmpty());
  }

  void cancelDuringASendWaitsForItsEnd() {
    // The peer holds its reply to the end of data, so the send stays under way until Release.
    peer_->holdEndOfData = true;
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QPointer<CSendMailDlg> alive(dialog);
    QTest::mouseClick(dialog->SendButton(), Qt::LeftButton);
    // While the send runs the application is not ready, and the exit action is disabled.
    QVERIFY(!app_->IsReady());
    QVERIFY(!Frame()->Action(ID_APP_EXIT)->isEnabled());
    QTRY_VERIFY(peer_->holding);

    // The close is refused for now, and so is the main window's; the interface still runs.
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    dialog->close();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!Frame()->close());
    // Events run for 300 ms, so any close that had been deferred would have happened by now.
    QTest::qWait(300);
    QVERIFY(alive && dialog->isVisible());
    QVERIFY(!app_->IsReady());
    QVERIFY(dialog->IsSending());

    // The send still completes, is reported, and only then the dialog goes.
    peer_->Release();
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 10000);
    QVERIFY(app_->IsReady());
    QCOMPARE(peer_->messages.size(), 1);
    QCOMPARE(Messages().LineIcon(0), int(ICON_INFO));
    QVERIFY(Messages().LineText(0).endsWith(Str(143) + " <juge@ligue.fr>"));
    // The exit action is re-enabled through stateChanged and UpdateCommandUI, so it is waited for.
    QTRY_VERIFY(Frame()->Action(ID_APP_EXIT)->isEnabled());
  }

  void aFailedCancelledSendClosesWhenItEnds() {
    // The greeting refuses the client, so the send fails at once; Cancel clicked during it makes
    // the dialog close when the failed send ends.
    peer_->greeting = "554 go away\r\n";
    CSendMailDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QPointer<CSendMailDlg> alive(dialog);
    QTest::mouseClick(dialog->SendButton(), Qt::LeftButton);
    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 10000);
    QVERIFY(app_->IsReady());
    QCOMPARE(Messages().LineIcon(0), int(ICON_ERROR));
    QVERIFY(Messages().LineText(0).endsWith(Str(140)));
    QVERIFY(Attachments().isEmpty());
  }
};

QTEST_MAIN(SendMailTest)
#include "tst_sendmail.moc"
