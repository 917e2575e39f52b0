// The desk starts with its main window's libraries only: printing, sounds, the help window
// and the court board are opened when first used, each through the program's own loader,
// and work then. The board's and sound's libraries are not mapped before.
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestUtil.h"
#include "app/Commands.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/Pieces.h"
#include "document/Settings.h"

using namespace tressil;

namespace {

// True when a library whose file name starts with `name` is mapped into this process.
bool Mapped(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray wanted = QByteArray("/") + name;
  for (const QByteArray& line : maps.readAll().split('\n'))
    if (line.contains(wanted)) return true;
  return false;
}

// The libraries the first screen must not need, by the piece that brings them.
const char* const kLaterLibraries[] = {"libQt6PrintSupport", "libcups",     "libQt6Multimedia",
                                       "libQt6Help",         "libQt6Sql",   "libmicrohttpd",
                                       "libgnutls",          "libqrencode", "libQt6Network",
                                       "libQt6TextToSpeech"};

// The shared help window, shown or not.
QWidget* HelpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (QByteArray(w->metaObject()->className()) == "tressil::CHelpWindow") return w;
  return nullptr;
}

}  // namespace

class TestPieces : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<CTressilApp> app_;

  CMainFrame* Frame() { return app_->MainFrame(); }

 private Q_SLOTS:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    CHelpWindow::SetDefaultCollection(QStringLiteral(TRESSIL_BINARY_DIR "/src/tressil.qhc"));
  }

  void cleanupTestCase() {
    // As at the end of the desk's event loop: the help window and its indexing go first.
    delete HelpWindow();
    if (app_) app_->ExitInstance();
    app_.reset();
  }

  // Started as the desk starts, window shown: nothing of the pieces before the first paint,
  // the printers listed right after it.
  void startsWithTheMainWindowOnly() {
    CTressilApp::Options o = HiddenAppOptions(dir_.path());
    o.showWindow = true;
    app_ = StartApp(o);
    QVERIFY(app_);
    for (const char* piece : {"print", "board", "sound", "speech", "help"})
      QVERIFY(!PieceLoaded(piece));
    for (const char* library : kLaterLibraries) QVERIFY2(!Mapped(library), library);
    QVERIFY(QTest::qWaitForWindowExposed(Frame()));
    QTRY_VERIFY(PieceLoaded("print"));
    QVERIFY(Mapped("libtressil-print"));
    QVERIFY(Mapped("libQt6PrintSupport"));
    QVERIFY(Frame()->Printing());
    for (const char* piece : {"board", "sound", "help"}) QVERIFY(!PieceLoaded(piece));
    QVERIFY(!Mapped("libQt6Multimedia"));
    QVERIFY(!Mapped("libmicrohttpd"));
  }

  void soundOnFirstSound() {
    SetSoundPlayer(nullptr);
    PlayWaveOrBeep(QStringLiteral("notify.wav"));
    QTRY_VERIFY(PieceLoaded("sound"));
    QVERIFY(Mapped("libQt6Multimedia"));
  }

  void helpOnFirstF1() {
    QVERIFY(!HelpWindow());
    Frame()->activateWindow();
    QTest::keyClick(Frame(), Qt::Key_F1);
    QVERIFY(PieceLoaded("help"));
    QVERIFY(Mapped("libQt6Help"));
    QTRY_VERIFY(HelpWindow() && HelpWindow()->isVisible());
    HelpWindow()->close();
  }

  // Turned on in the options, the board serves; off, it stops, its piece kept.
  void boardOnWhenTurnedOn() {
    QVERIFY(!PieceLoaded("board"));
    const auto pid = static_cast<int>(QCoreApplication::applicationPid());
    SetSettingInt("tableau", "port", 20000 + pid % 9000);
    SetSettingInt("tableau", "actif", 1);
    QVERIFY(Frame()->Board());
    Frame()->Board()->ApplySettings();
    QVERIFY(PieceLoaded("board"));
    QVERIFY(Mapped("libmicrohttpd"));
    QVERIFY(Frame()->Board()->IsServing());
    SetSettingInt("tableau", "actif", 0);
    Frame()->Board()->ApplySettings();
    QVERIFY(!Frame()->Board()->IsServing());
  }
};

QTEST_MAIN(TestPieces)
#include "tst_pieces.moc"
