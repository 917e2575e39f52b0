// A desk without a session bus, and nothing to start one, does not have the D-Bus library
// fork a launcher each time the window is built; the environment it hands on is untouched.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestUtil.h"
#include "platform/SessionBus.h"

using namespace tressil;

namespace {

const char kAddress[] = "DBUS_SESSION_BUS_ADDRESS";

}  // namespace

class SessionBusTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void toldOnlyWhenNoBusRunsAndNoneCanBeStarted_data() {
    QTest::addColumn<QByteArray>("address");  // "-": not set
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<bool>("told");
    const QString missing = "tressil-test-no-such-launcher";
    QTest::newRow("nothing") << QByteArray("-") << false << missing << true;
    QTest::newRow("an address") << QByteArray("unix:path=/run/bus") << false << missing << false;
    QTest::newRow("set but empty") << QByteArray("") << false << missing << false;
    QTest::newRow("the runtime folder's bus") << QByteArray("-") << true << missing << false;
    QTest::newRow("a launcher on the path") << QByteArray("-") << false << "sh" << false;
  }
  void toldOnlyWhenNoBusRunsAndNoneCanBeStarted() {
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeBus);
    QFETCH(QString, launcher);
    QFETCH(bool, told);
    const EnvironmentKept kept{kAddress, "XDG_RUNTIME_DIR"};
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    if (runtimeBus) {
      QFile socket(runtime.filePath("bus"));
      QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    address == "-" ? qunsetenv(kAddress) : qputenv(kAddress, address);
    {
      const CNoBusToLaunch guard(launcher);
      QCOMPARE(guard.Told(), told);
      if (told) QCOMPARE(qgetenv(kAddress), QByteArray("disabled:"));
    }
    // As it was once the window is built.
    QCOMPARE(qEnvironmentVariableIsSet(kAddress), address != "-");
    if (address != "-") QCOMPARE(qgetenv(kAddress), address);
  }

  // The library itself: asked for the bus, it runs no launcher while the desk says so.
  void theLibraryRunsNoLauncherOnceTold() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString marker = dir.filePath("launched");
    {
      QFile launcher(dir.filePath("dbus-launch"));
      QVERIFY(launcher.open(QIODevice::WriteOnly));
      launcher.write("#!/bin/sh\n: > \"$TRESSIL_TEST_MARKER\"\nexit 1\n");
      launcher.close();
      QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(kAddress);
    env.insert("XDG_RUNTIME_DIR", dir.path());
    env.insert("DISPLAY", ":99");  // the library launches for an X display only
    env.insert("PATH", dir.path() + ":" + env.value("PATH"));
    env.insert("TRESSIL_TEST_MARKER", marker);
    auto probe = [&](const QStringList& args) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(TRESSIL_BUS_PROBE, args);
      if (!p.waitForFinished(30000)) return QString("timeout");
      return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    };

    // Not told: the library runs the launcher it finds on the path.
    QCOMPARE(probe({}), QString("told=0 connected=0 after=unset"));
    if (!QFile::exists(marker))
      QSKIP("this machine's D-Bus library ran no launcher from the path (no machine id, or a "
            "dbus-launch of its own)");
    QVERIFY(QFile::remove(marker));

    // Told (the desk looks for a launcher by a name that is nowhere here).
    QCOMPARE(probe({"tressil-test-no-such-launcher"}), QString("told=1 connected=0 after=unset"));
    QVERIFY2(!QFile::exists(marker), "a launcher ran although the desk said there is no bus");
  }
};

QTEST_GUILESS_MAIN(SessionBusTest)
#include "tst_session_bus.moc"
