// The court board at the desk: turned on in the options sheet, a desk command from the view
// reaching a real HTTP client on /events, a taken port reported, the screen form opened on
// loopback, the poster through the print path, and the board published to the real nginx
// with nchan, its key kept apart.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QStatusBar>
#include <sys/stat.h>
#include <csignal>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QtTest>
#include <chrono>
#include <cstring>

#include "../board/HttpClient.h"
#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "controls/GraphicButton.h"
#include "comm/BoardCommand.h"
#include "comm/Pieces.h"
#include "comm/PrintCommand.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/options/BoardOptions.h"
#include "dialogs/options/ParametrePage.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "publish/ServerPublisher.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;
using namespace std::chrono_literals;

namespace {

// A socket listening on `port` of every interface (0: one the system chooses); the port
// stays taken while it lives.
struct Listener {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  explicit Listener(int wanted = 0) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(static_cast<uint16_t>(wanted));
    socklen_t n = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 && listen(fd, 1) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      port = ntohs(a.sin_port);
  }
  ~Listener() { close(fd); }
};

// A free port below the range the system hands out to connections, so that no client
// socket of a test running beside this one takes it meanwhile.
int FreePort() {
  for (int port = 20000 + static_cast<int>(getpid() % 10000); port < 32768; ++port) {
    if (Listener(port).port == port) return port;
  }
  return 0;
}

}  // namespace

class BoardTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  // The board's and printing's commands, their pieces opened by the desk's own loader.
  CBoardCommand& Board() { return static_cast<CBoardCommand&>(*Frame()->Board()); }
  CPrintCommand& Printing() { return static_cast<CPrintCommand&>(*Frame()->Printing()); }

  // Court 1 at 09:00: BORG Jean (11) against NOAH Jean (12), both arrived.
  CMatch& NewDay() {
    CTressilDoc& doc = Doc();
    doc.DeleteContents();
    doc.tournoi.courts = {"Court 1", "Court 2"};
    doc.tournoi.date = "Lundi 12/07/2010";
    doc.tournoi.nom = "Open du test";
    for (auto [id, nom] : {std::pair<std::int16_t, const char*>{11, "BORG"}, {12, "NOAH"}}) {
      auto j = std::make_unique<CJoueur>();
      j->id = id;
      j->nom = nom;
      j->prenom = "Jean";
      j->licence = "LICENCE-SECRETE";
      doc.joueurs.Append(std::move(j));
    }
    auto m = NewMatch(doc.matches, "09:00", "Court 1", 11, 12);
    m->heureArrivee1 = "09:40";
    m->heureArrivee2 = "09:50";
    CMatch& match = doc.matches[doc.matches.InsertByTime(std::move(m))];
    doc.matches.attente.Update(&match);
    desk_.ShowDay();
    return match;
  }

  // The poster through the print path to a PDF: its words, and its QR code as a reader
  // decodes it from the printed page.
  std::pair<QString, QString> PrintedPoster() {
    const QString pdf = desk_.tmp.filePath(QStringLiteral("affiche-code.pdf"));
    const QString page = desk_.tmp.filePath(QStringLiteral("affiche-code"));
    QFile::remove(pdf);
    Printing().showPreview = [&](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      paint(&printer);
    };
    TriggerEnabled(Frame(), ID_BOARD_POSTER);
    auto run = [](const QString& program, const QStringList& args) {
      QProcess tool;
      tool.start(program, args);
      tool.waitForFinished(30000);
      return QString::fromUtf8(tool.readAllStandardOutput());
    };
    const QString words = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"),
                                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                      page});
    const QString qr = run(QStringLiteral("zbarimg"),
                           {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                            page + QStringLiteral(".png")});
    return {words, qr.trimmed()};
  }

  static bool Keyring() { return !qEnvironmentVariableIsEmpty("TRESSIL_TEST_KEYRING"); }

  // What the keyring holds for this desk's data folder, read by libsecret's own tool.
  static QString KeyringLookup() {
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("usage"),
                QStringLiteral("publication-tableau"), QStringLiteral("dossier"),
                QFileInfo(CBoardCommand::KeyFile()).absolutePath()});
    if (!tool.waitForFinished(10000)) return QStringLiteral("(secret-tool hung)");
    return QString::fromUtf8(tool.readAllStandardOutput());
  }

  // The options sheet with the board ticked (or not) on that port, closed with OK.
  void SetBoardInSheet(bool on, int port, QString* shownAddress = nullptr,
                       bool* qrShown = nullptr) {
    OnModal<COptionsDlg>([=](COptionsDlg* sheet) {
      CBoardOptionsBox* box = sheet->Parametres()->Board();
      box->OnBox()->setChecked(on);
      box->PortBox()->setValue(port);
      if (shownAddress) *shownAddress = box->AddressLabel()->text();
      if (qrShown) *qrShown = box->QrLabel()->isVisibleTo(box) &&
                              !box->QrLabel()->pixmap().isNull();
      QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    });
    Frame()->RunOptions(COptionsDlg::kParametres, Frame());
  }

 private Q_SLOTS:
  void initTestCase() {
    // A desk without the desktop's secret store keeps the key in its file; only the run under
    // a real keyring (tests/gui/with-keyring.sh) has one.
    if (!Keyring()) {
      qunsetenv("DBUS_SESSION_BUS_ADDRESS");
      qunsetenv("XDG_RUNTIME_DIR");
    }
    QVERIFY(desk_.Start(false));
  }
  void cleanupTestCase() {
    desk_.Stop();
  }

  void offByDefault() {
    QVERIFY(!CBoardCommand::StoredOn());
    QCOMPARE(CBoardCommand::StoredPort(), 8080);
    // Off, the board's piece is not opened at start.
    QVERIFY(!PieceLoaded("board"));
    QVERIFY(!Board().IsServing());
    QVERIFY(PieceLoaded("board"));
  }

  void deskCommandFromTheViewReachesTheEventStream() {
    CMatch& m = NewDay();
    const int port = FreePort();
    QString address;
    bool qr = false;
    SetBoardInSheet(true, port, &address, &qr);
    QVERIFY(address.contains(QStringLiteral(":%1/").arg(port)));
    QVERIFY(address.startsWith(QStringLiteral("<a href=\"http://")));
    QVERIFY(qr);
    QVERIFY(Board().IsServing());
    QCOMPARE(Board().Port(), port);

    HttpConnection events(port);
    QVERIFY(events.Send("GET /events HTTP/1.1\r\nHost: x\r\n\r\n"));
    QVERIFY(events.ReadUntil("}\n\n", 2s));
    QVERIFY(events.Buffer().find("\"enCours\":[]") != std::string::npos);
    events.Buffer().clear();

    QTest::mouseClick(Frame()->View()->viewport(), Qt::LeftButton, {}, QPoint(100, 90));
    const auto start = std::chrono::steady_clock::now();
    TriggerEnabled(Frame(), ID_LAUNCH_PLANNED);
    QCOMPARE(m.heureLancement, std::string("10:05"));
    QVERIFY(events.ReadUntil("}\n\n", 1s));
    QVERIFY(std::chrono::steady_clock::now() - start < 1s);
    const std::string& event = events.Buffer();
    QVERIFY(event.find("event: board") != std::string::npos);
    const std::string id = FormatMatchKey(Doc().matches.KeyOf(m));
    QVERIFY(event.find("\"enCours\":[{\"id\":\"" + id + "\"") != std::string::npos);
    QVERIFY(event.find("\"depuis\":\"10:05\"") != std::string::npos);
    QVERIFY(event.find("LICENCE-SECRETE") == std::string::npos);

    // Turned off: the server stops at once, streams included.
    SetBoardInSheet(false, port);
    QVERIFY(!Board().IsServing());
    QVERIFY(!events.ReadFor(2s));
    QVERIFY(!HttpConnection(port).IsOpen());
  }

  void takenPortIsOneLineInTheMessages() {
    Listener taken;
    QVERIFY(taken.port >= CBoardCommand::kMinPort);
    CMessageList* list = Frame()->Messages();
    const int before = list->LineCount();
    SetBoardInSheet(true, taken.port);
    QVERIFY(!Board().IsServing());
    QCOMPARE(list->LineCount(), before + 1);
    int row = -1;
    for (int r = 0; r < list->LineCount(); ++r)
      if (list->LineText(r).contains(QStringLiteral(":%1 ").arg(taken.port))) row = r;
    QVERIFY2(row >= 0, qPrintable(list->LineText(0)));
    const QString line = list->LineText(row);
    QVERIFY2(line.contains(QString::fromLocal8Bit(std::strerror(EADDRINUSE))), qPrintable(line));
    QCOMPARE(list->LineIcon(row), int(ICON_ERROR));
    SetSettingInt("tableau", "actif", 0);
    Board().ApplySettings();
  }

  void screenFormOpensOnLoopback() {
    NewDay();
    SetSettingInt("tableau", "port", FreePort());
    QList<QUrl> opened;
    Board().openUrl = [&](const QUrl& url) { opened << url; };
    TriggerEnabled(Frame(), ID_BOARD_SHOW);
    QCOMPARE(opened.size(), 1);
    const int port = Board().Port();
    QCOMPARE(opened[0], QUrl(QStringLiteral("http://127.0.0.1:%1/?ecran=1").arg(port)));
    QCOMPARE(Board().Port(), CBoardCommand::StoredPort());
    const HttpResponse page = Fetch(port, "GET", "/?ecran=1");
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.find("<body class=\"ecran\">") != std::string::npos);
    QVERIFY(page.body.find("BORG Jean") != std::string::npos);
    // The option still off: applying the options leaves the screen its server.
    Board().ApplySettings();
    QVERIFY(Board().IsServing());

    // A new day replaces the board at once.
    QVERIFY(Doc().OnNewDocument());
    const HttpResponse empty = Fetch(port, "GET", "/board.json");
    QCOMPARE(empty.status, 200);
    QVERIFY(empty.body.find("BORG") == std::string::npos);
    QVERIFY(empty.body.find("\"joueurs\":[]") != std::string::npos);
  }

  void publishedToTheRealServerWithTheKeyKeptApart() {
    const QString script = QStringLiteral(TRESSIL_RES "/../scripts/board-server-local.sh");
    if (!QFile::exists(QStringLiteral("/usr/lib/nginx/modules/ngx_nchan_module.so")))
      QSKIP("nginx-light and libnginx-mod-nchan missing (scripts/deps.sh)");
    CMatch& m = NewDay();
    QTemporaryDir dir;
    const std::string key = "cle-du-bureau-4e1d";
    const QString serverKey = dir.filePath(QStringLiteral("key"));
    QVERIFY(WriteKeyFile(serverKey.toStdString(), key).empty());
    const int port = FreePort();
    // A process group of its own, ended whole however the test ends: nginx goes with it.
    QProcess server;
    server.setChildProcessModifier([] { ::setpgid(0, 0); });
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("bash"), {script, QString::number(port), serverKey});
    QVERIFY(server.waitForStarted());
    const std::unique_ptr<QProcess, void (*)(QProcess*)> stopServer(&server, [](QProcess* p) {
      ::kill(-static_cast<pid_t>(p->processId()), SIGTERM);
      if (!p->waitForFinished(10000)) ::kill(-static_cast<pid_t>(p->processId()), SIGKILL);
    });
    QTRY_VERIFY_WITH_TIMEOUT(HttpConnection(port).IsOpen(), 10000);

    const auto setPublishing = [&](const std::string& typed) {
      OnModal<COptionsDlg>([&](COptionsDlg* sheet) {
        CBoardOptionsBox* box = sheet->Parametres()->Board();
        box->PublishBox()->setChecked(true);
        box->ServerEdit()->setText(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        box->KeyEdit()->clear();
        QTest::keyClicks(box->KeyEdit(), QString::fromStdString(typed));
        QVERIFY(box->PublishProblem().isEmpty());
        QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
      });
      Frame()->RunOptions(COptionsDlg::kParametres, Frame());
    };
    setPublishing(key);
    QVERIFY(Board().IsPublishing());
    auto* status = Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("boardPublishStatus"));
    QVERIFY(status);
    QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(QStringLiteral("Publi\u00e9 ")), 5000);

    // The key only in its own file, the user's alone.
    struct stat st {};
    QCOMPARE(stat(CBoardCommand::KeyFile().toLocal8Bit().constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
    QFile stored(CBoardCommand::KeyFile());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll().trimmed().toStdString(), key);
    const QString settingsCopy = dir.filePath(QStringLiteral("Tressil.xml"));
    QVERIFY(Settings().SaveSettings(settingsCopy.toStdString(), "test"));
    Settings().LoadSettings(settingsCopy.toStdString());
    QFile settingsFile(settingsCopy);
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    const QByteArray settingsText = settingsFile.readAll();
    QVERIFY(settingsText.contains("127.0.0.1"));
    QVERIFY(!settingsText.contains(key.c_str()));

    // A desk action reaches the public server within 2 s; the desk never waited on it.
    QTest::mouseClick(Frame()->View()->viewport(), Qt::LeftButton, {}, QPoint(100, 90));
    const auto start = std::chrono::steady_clock::now();
    TriggerEnabled(Frame(), ID_LAUNCH_PLANNED);
    QVERIFY(std::chrono::steady_clock::now() - start < 500ms);
    QCOMPARE(m.heureLancement, std::string("10:05"));
    QTRY_VERIFY_WITH_TIMEOUT(
        Fetch(port, "GET", "/board.json").body.find("\"depuis\":\"10:05\"") != std::string::npos,
        2000);
    QVERIFY(std::chrono::steady_clock::now() - start < 2s);
    QVERIFY(Fetch(port, "GET", "/board.json").body.find("LICENCE-SECRETE") == std::string::npos);

    // A wrong key: refused, in the status bar; never the key in the messages.
    setPublishing("pas-la-bonne");
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("cl\u00e9 refus\u00e9e"), 5000);
    CMessageList* list = Frame()->Messages();
    for (int r = 0; r < list->LineCount(); ++r) {
      QVERIFY(!list->LineText(r).contains(QString::fromStdString(key)));
      QVERIFY(!list->LineText(r).contains(QStringLiteral("pas-la-bonne")));
    }

    SetSettingInt("tableau", "publier", 0);
    Board().ApplySettings();
    QVERIFY(!Board().IsPublishing());
    QVERIFY(status->isHidden());
  }

  void publishingKeyInTheDesktopKeyring() {
    if (!Keyring()) QSKIP("run by gui.tst_board_keyring, under a real GNOME Keyring");
    // A key a desk kept in its file before it had a store moves into the store.
    const std::string oldKey = "cle-du-fichier-9c3f";
    QVERIFY(WriteKeyFile(CBoardCommand::KeyFile().toStdString(), oldKey).empty());
    const std::string key = "cle-du-trousseau-7a2b";
    QString shown;
    OnModal<COptionsDlg>([&](COptionsDlg* sheet) {
      CBoardOptionsBox* box = sheet->Parametres()->Board();
      shown = box->KeyEdit()->text();
      box->PublishBox()->setChecked(true);
      box->ServerEdit()->setText(QStringLiteral("http://127.0.0.1:9/"));
      box->KeyEdit()->clear();
      QTest::keyClicks(box->KeyEdit(), QString::fromStdString(key));
      QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    });
    Frame()->RunOptions(COptionsDlg::kParametres, Frame());
    QCOMPARE(shown.toStdString(), oldKey);
    QCOMPARE(KeyringLookup().toStdString(), key);
    // Nothing in the clear: no key file, nothing in the settings, and the publisher has it.
    QVERIFY(!QFile::exists(CBoardCommand::KeyFile()));
    QTemporaryDir dir;
    const QString settingsCopy = dir.filePath(QStringLiteral("Tressil.xml"));
    QVERIFY(Settings().SaveSettings(settingsCopy.toStdString(), "test"));
    Settings().LoadSettings(settingsCopy.toStdString());
    QFile settingsFile(settingsCopy);
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QVERIFY(!settingsFile.readAll().contains(key.c_str()));
    QVERIFY(Board().IsPublishing());

    SetSettingInt("tableau", "publier", 0);
    Board().ApplySettings();
    QVERIFY(!Board().IsPublishing());
  }

  void posterWithCheckInCarriesTheCodeOfTheDayAndOpensTheForm() {
    NewDay();
    Doc().SetPathName(desk_.tmp.filePath(QStringLiteral("12-07-2010.tsl")).toStdString());
    const QString address = CBoardCommand::NetworkAddress(CBoardCommand::StoredPort());
    const QString codeLine = QString::fromUtf8("Code du jour : ");
    // Check-in off: no code, and the QR code opens the board.
    SetSettingInt("tableau", "arrivees", 0);
    auto [words, qr] = PrintedPoster();
    QVERIFY2(!words.contains(codeLine), qPrintable(words));
    QCOMPARE(qr, address);
    QVERIFY(Doc().deskData.code.empty());

    // On: the day's code in large type, and the QR code opens "Je suis arrivé".
    SetSettingInt("tableau", "arrivees", 1);
    std::tie(words, qr) = PrintedPoster();
    const QString code = QString::fromStdString(Doc().deskData.code);
    QVERIFY(IsDayCode(code.toStdString()));
    QVERIFY2(words.contains(codeLine + code), qPrintable(words));
    QCOMPARE(qr, address + QStringLiteral("#arrivee"));

    // The code changed at the desk: the next poster carries the new one.
    Board().ChangeCode();
    const QString changed = QString::fromStdString(Doc().deskData.code);
    QVERIFY(changed != code);
    std::tie(words, qr) = PrintedPoster();
    QVERIFY2(words.contains(codeLine + changed), qPrintable(words));
    QVERIFY2(!words.contains(codeLine + code), qPrintable(words));
    QCOMPARE(qr, address + QStringLiteral("#arrivee"));
    SetSettingInt("tableau", "arrivees", 0);
  }

  void posterThroughThePrintPath() {
    NewDay();
    const QString pdf = desk_.tmp.filePath(QStringLiteral("affiche.pdf"));
    Printing().showPreview = [&](QPrinter& printer,
                               const std::function<void(QPrinter*)>& paint) {
      QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
      QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      paint(&printer);
    };
    TriggerEnabled(Frame(), ID_BOARD_POSTER);
    QVERIFY(QFile::exists(pdf));
    // Kept in the build folder for a look.
    const QString kept = QStringLiteral(TRESSIL_BINARY_DIR "/board_poster.pdf");
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(words.contains(QStringLiteral("Tableau des courts")), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("Open du test")), qPrintable(words));
    QVERIFY2(words.contains(CBoardCommand::NetworkAddress(CBoardCommand::StoredPort())),
             qPrintable(words));
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished(20000));
    // A header, a rule, then one line per image: the QR code.
    QCOMPARE(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split('\n').size(), 3);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
  }
};

QTEST_MAIN(BoardTest)
#include "tst_board.moc"
