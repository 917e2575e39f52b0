// The desk never loses its work: a quit whose save fails on a full disk stays on the day, a
// stop asked by the system keeps the work without a box, and a second desk on a day the
// program holds in another process shows it read-only and leaves the other's lock.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "../core/FullDisk.h"
#include "GuiTestUtil.h"
#include "RecordedQuestions.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/SignalQuit.h"
#include "app/TressilApp.h"
#include "document/ArchiveDays.h"
#include "document/DayLock.h"
#include "document/Desk.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"

using namespace tressil;

namespace {

std::string Snapshot(CTressilDoc& doc) {
  return StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs);
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A desk on a data folder whose Planning folder is a disk that can be filled, on the demo
// day with one arrival not saved.
struct DeskOnSmallDisk {
  QTemporaryDir tmp;
  std::unique_ptr<FullDiskFolder> disk;
  RecordedQuestions questions;
  std::unique_ptr<CTressilApp> app;
  QString archive;
  std::string worked;

  bool Start() {
    QDir(tmp.path()).mkpath("Planning");
    disk = std::make_unique<FullDiskFolder>((tmp.path() + "/Planning").toStdString());
    auto options = HiddenAppOptions(tmp.path());
    options.questions = &questions;
    app = StartApp(options);
    if (!app) return false;
    app->MainFrame()->show();
    CTressilDoc& doc = Doc();
    if (!doc.ImportPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx")) return false;
    app->MainFrame()->InitialUpdate();
    archive = QString::fromStdString(doc.GetArchivePath());
    doc.matches[0].heureArrivee1 = "09:12";
    doc.SetModifiedFlag(true);
    doc.FlushRecovery();
    worked = Snapshot(doc);
    return true;
  }
  CTressilDoc& Doc() { return app->MainFrame()->Document(); }
  CMainFrame* Frame() { return app->MainFrame(); }
  ~DeskOnSmallDisk() {
    if (app) app->ExitInstance();
    app.reset();
    disk.reset();
  }
};

}  // namespace

class NoLossTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void quitAndOpenStopWhenTheSaveFailsOnAFullDisk() {
    DeskOnSmallDisk desk;
    QVERIFY(desk.Start());
    if (!desk.disk->Usable()) QSKIP(desk.disk->Why().c_str());
    // Another day archived beside it, for "Ouvrir un ancien...".
    const QString other = desk.archive.left(desk.archive.size() - 4) + "-autre.tsl";
    QVERIFY(QFile::copy(desk.archive, other));
    desk.disk->Fill();
    const QByteArray saved = ReadAll(desk.archive);
    CMainFrame* frame = desk.Frame();
    frame->Messages()->AddMessage(ICON_WARNING, "Avertissement\tpas encore lu");
    const int lines = frame->Messages()->LineCount();

    // Planning > Quitter > Oui: the save fails, Cancel at the offer to keep it aside.
    desk.questions.yesNoCancelFirst = {Answer::Yes, Answer::Cancel};
    QVERIFY(!frame->close());
    QVERIFY(frame->isVisible());
    QCOMPARE(desk.questions.asked.size(), 2);
    QVERIFY2(desk.questions.asked[1].contains(
                 QString::fromStdString(SystemReason(desk.disk->Error()))),
             qPrintable(desk.questions.asked[1]));
    QVERIFY(desk.questions.errors.isEmpty());

    // "Ouvrir un ancien..." > Appliquer > Oui: the same, and the messages stay.
    desk.questions.yesNoCancelFirst = {Answer::Yes, Answer::Cancel};
    QVERIFY(!OpenArchivedDay(desk.Doc(), other.toStdString()));
    QCOMPARE(frame->Messages()->LineCount(), lines);

    QVERIFY(desk.Doc().IsModified());
    QCOMPARE(Snapshot(desk.Doc()), desk.worked);
    QCOMPARE(ReadAll(desk.archive), saved);
    QCOMPARE(ReadAll(QString::fromStdString(desk.Doc().GetRecoveryPath())),
             QByteArray::fromStdString(desk.worked));

    // Room again: Quitter > Oui saves, and the window goes.
    desk.disk->Free();
    desk.questions.yesNoCancelFirst = {Answer::Yes};
    QVERIFY(frame->close());
    QCOMPARE(ReadAll(desk.archive), QByteArray::fromStdString(desk.worked));
  }

  void aSignalClosesWithoutABoxAndKeepsTheWork() {
    DeskOnSmallDisk desk;
    QVERIFY(desk.Start());
    if (!desk.disk->Usable()) QSKIP(desk.disk->Why().c_str());
    desk.disk->Fill();
    const QByteArray saved = ReadAll(desk.archive);
    CMainFrame* frame = desk.Frame();
    // As the program installs it, then a real SIGTERM to this process.
    CSignalQuit onSignal([frame] { frame->CloseKeepingWork(); });
    desk.questions.asked.clear();
    std::raise(SIGTERM);
    QTRY_VERIFY(!frame->isVisible());
    QVERIFY2(desk.questions.asked.isEmpty(), qPrintable(desk.questions.asked.join("\n")));
    QCOMPARE(ReadAll(desk.archive), saved);
    QCOMPARE(ReadAll(QString::fromStdString(desk.Doc().GetRecoveryPath())),
             QByteArray::fromStdString(desk.worked));
  }

#ifdef TRESSIL_PROGRAM
  void aSecondDeskBesideTheProgramIsReadOnlyAndLeavesItsLock() {
    // The first desk: the program itself, offscreen, on the demo day.
    QTemporaryDir first;
    QString archive;
    {
      CTressilApp importer(HiddenAppOptions(first.path()));
      QVERIFY(importer.InitInstance());
      QVERIFY(importer.MainFrame()->Document().ImportPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));
      archive = QString::fromStdString(importer.MainFrame()->Document().GetArchivePath());
      importer.ExitInstance();
    }
    QProcess program;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(TRESSIL_PROGRAM, {"--data-dir", first.path(), archive});
    QVERIFY(program.waitForStarted());
    const long pid = program.processId();
    QTRY_VERIFY_WITH_TIMEOUT(DeskLockHolder(archive.toStdString()) &&
                                 DeskLockHolder(archive.toStdString())->pid == pid,
                             20000);

    {
      // The second desk, here, refuses to take it: read-only, said in the title.
      QTemporaryDir second;
      RecordedQuestions questions;
      questions.yesNo = false;
      auto options = HiddenAppOptions(second.path());
      options.questions = &questions;
      auto app = StartApp(options);
      QVERIFY(app != nullptr);
      CMainFrame* frame = app->MainFrame();
      QVERIFY(frame->OpenDocumentFile(archive));
      QCOMPARE(questions.asked.size(), 1);
      QVERIFY2(questions.asked[0].contains(QString("(processus %1)").arg(pid)),
               qPrintable(questions.asked[0]));
      QVERIFY2(frame->windowTitle().contains("(lecture seule)"), qPrintable(frame->windowTitle()));
      CTressilDoc& doc = frame->Document();
      // A change is refused, then the day on disk shown again once the view is done.
      const std::string arrival = doc.matches[0].heureArrivee1;
      ToggleArrival(doc, doc.matches[0], 1);
      QVERIFY(!doc.IsModified());
      QVERIFY(doc.matches[0].heureArrivee1 != arrival);  // as the desk left it, for now
      QTRY_COMPARE(doc.matches[0].heureArrivee1, arrival);
      QVERIFY(!doc.IsModified());
      QVERIFY2(frame->Messages()->LineCount() > 0, "the refusal is said");
      QVERIFY(frame->close());  // nothing to save, nothing asked
      QCOMPARE(questions.asked.size(), 1);
      app->ExitInstance();
    }
    // The program's lock stays: the command line still refuses the day.
    QVERIFY(DeskLockHolder(archive.toStdString()).has_value());
    QCOMPARE(DeskLockHolder(archive.toStdString())->pid, pid);

    // SIGTERM: the program goes, without a box, and takes its own lock with it.
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(QString::fromStdString(DeskLockPathFor(archive.toStdString()))));
  }
#endif
};

QTEST_MAIN(NoLossTest)
#include "tst_no_loss.moc"
