// The day's commands of the main window as the desk uses them: import, the view laid out,
// export, save, the current day, leaving a modified day, a dropped archive.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "view/TressilView.h"

#include "RecordedQuestions.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

// The demo exchange file that each import test hands to the file chooser. The path is the
// compile-time TRESSIL_RES string with "/demo/PLD-TSL.pgx" appended, and the file is read in
// place.
const QString kDemo = TRESSIL_RES "/demo/PLD-TSL.pgx";

}  // namespace

// Each test slot runs against an application that init() starts fresh and cleanup() shuts down.
// Questions the frame would put to the user go to questions_ instead, so the test supplies the
// answers.
class FrameDocumentTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;
  // Keeps every question text the frame asks in asked, and gives back whatever answer the test
  // stored in yesNoCancel.
  RecordedQuestions questions_;

  CMainFrame* Frame() { return app_->MainFrame(); }
  CTressilDoc& Doc() { return Frame()->Document(); }
  void Trigger(int id) { TriggerEnabled(Frame(), id); }
  // ImportDemo swaps the frame's file chooser for one that returns kDemo, so ID_IMPORT_FILE runs
  // without a dialog. The swapped chooser stays in place for the rest of that test.
  void ImportDemo() {
    Frame()->chooseImportFile = [] { return kDemo; };
    Trigger(ID_IMPORT_FILE);
  }

 private Q_SLOTS:
  void init() {
    // A random number is appended to tmp_'s path for each start, so every test gets its own folder
    // for settings and archives and none inherits the previous test's current day.
    app_ = StartApp(HiddenAppOptions(tmp_.path() + "/" + QString::number(QRandomGenerator::global()->generate())));
    QVERIFY(app_);
    Frame()->SetQuestionPort(&questions_);
    // Cleared after the port is installed, so asked holds only the questions this test causes.
    questions_.asked.clear();
  }
  void cleanup() {
    // The port is detached before shutdown, so the frame no longer points at questions_ while the
    // application exits and is destroyed.
    Frame()->SetQuestionPort(nullptr);
    app_->ExitInstance();
    app_.reset();
  }

  void importLocalFollowsTheFilePlandorLeavesWithoutPolling() {
    // A temporary folder of this test's own: the exchange file's folder is watched.
    cleanup();
    const QString temp = tmp_.path() + "/exchange";
    QVERIFY(QDir().mkpath(temp));
    const EnvironmentKept kept{"TMPDIR"};
    // The application reads TMPDIR when it starts, so it is stopped before the change and started
    // again after it. The framework's own cleanup() still runs at the end.
    qputenv("TMPDIR", temp.toUtf8());
    init();
    // The incoming path is the absolute TMPDIR folder plus the demo's file name, for example
    // <tmp>/exchange/PLD-TSL.pgx.
    QCOMPARE(app_->IncomingExchangePath(), QDir(temp).absolutePath() + "/PLD-TSL.pgx");
    QVERIFY(!Frame()->Action(ID_IMPORT_LOCAL)->isEnabled());
    QVERIFY(QFile::copy(kDemo, app_->IncomingExchangePath()));
    // QTRY_VERIFY waits because the action switches on through the folder watcher, not through any
    // call the test makes. UpdateCommandUI is deliberately never called here.
    QTRY_VERIFY(Frame()->Action(ID_IMPORT_LOCAL)->isEnabled());
    QVERIFY(QFile::remove(app_->IncomingExchangePath()));
    QTRY_VERIFY(!Frame()->Action(ID_IMPORT_LOCAL)->isEnabled());
  }

  void freshStartDisablesWhatNeedsADay() {
    // Action states are refreshed before they are read. With no day loaded, each of the six
    // commands below must be disabled.
    Frame()->UpdateCommandUI();
    for (int id : {ID_FILE_SAVE, ID_EXPORT_FILE, ID_EXPORT_LOCAL, ID_CURRENT_PLANNING,
                   ID_CLEAR_MESSAGES, ID_PLAYER_ARRIVED}) {
      QVERIFY2(!Frame()->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    // Importing, the options and the post-its need no day.
    for (int id : {ID_IMPORT_FILE, ID_OPTIONS, ID_POSTIT}) {
      QVERIFY2(Frame()->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    }
    QCOMPARE(QString::fromStdString(Doc().GetTitle()), QString("Planning vide"));
  }

  void importShowsTheDayAndRecordsIt() {
    ImportDemo();
    QVERIFY(!Doc().matches.empty());
    QCOMPARE(Frame()->TitleLabel()->text(), QString("Planning du Samedi 19/06/2010"));
    QVERIFY(Frame()->windowTitle().contains(QString::fromUtf8("Open d'été 2010")));
    QCOMPARE(Frame()->FederationCode()->text(), QString("FFT"));
    // Newest first: the overlap warning of the layout, then the import report.
    CMessageList* list = Frame()->Messages();
    // Every line is searched, because where the import report sits depends on how many layout
    // warnings were added above it.
    QVERIFY(list->LineCount() >= 1);
    bool reported = false;
    for (int i = 0; i < list->LineCount(); ++i)
      reported |= list->LineText(i).endsWith(QString::fromUtf8("Planning correctement importé"));
    QVERIFY(reported);
    // Importing writes an archive at once, and records its path under general/docCourant. That
    // path is what ID_CURRENT_PLANNING reopens later.
    QVERIFY(QFile::exists(QString::fromStdString(Doc().GetArchivePath())));
    QCOMPARE(QString::fromStdString(Settings().GetSetting("general", "docCourant", "")),
             QString::fromStdString(Doc().GetArchivePath()));
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_EXPORT_FILE)->isEnabled());
    QVERIFY(Frame()->Action(ID_CURRENT_PLANNING)->isEnabled());
    QVERIFY(Frame()->Action(ID_CURRENT_PLANNING)->isChecked());
    QVERIFY(!Frame()->Action(ID_FILE_SAVE)->isEnabled());  // just saved
    QVERIFY(Frame()->Action(ID_CLEAR_MESSAGES)->isEnabled());
    Frame()->View()->viewport()->grab();  // the free courts are found while drawing
    QVERIFY(Frame()->FreeCourts()->count() > 0);
  }

  void cancelledImportChangesNothing() {
    // Returning an empty string is how the chooser signals a cancelled choice. No day is loaded
    // and no message is added.
    Frame()->chooseImportFile = [] { return QString(); };
    Trigger(ID_IMPORT_FILE);
    QVERIFY(Doc().matches.empty());
    QCOMPARE(Frame()->Messages()->LineCount(), 0);
  }

  void exportToAFileAndToThisMachine() {
    ImportDemo();
    QString proposed;
    const QString out = tmp_.path() + "/out.pgx";
    // The chooser receives the proposed name and answers with out. In the proposal, the slashes of
    // the date 19/06/2010 have become underscores.
    Frame()->chooseExportFile = [&](const QString& p) {
      proposed = p;
      return out;
    };
    Trigger(ID_EXPORT_FILE);
    QCOMPARE(proposed, QString("TSL Samedi 19_06_2010.pgx"));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("<planning src=\"Tressil\""));
    QVERIFY(Frame()->Messages()->LineText(0).contains(
        QString::fromUtf8("Transfert sur un disque amovible correctement effectué")));
  }

  void modifiedDayAsksBeforeClosingAndSaveFollowsTheFlag() {
    ImportDemo();
    // Setting the flag directly counts as an edit, and enabling Save follows it.
    Doc().SetModifiedFlag(true);
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_FILE_SAVE)->isEnabled());
    // A Cancel answer must veto the close: close() returns false after exactly one question.
    questions_.yesNoCancel = Answer::Cancel;
    Frame()->show();
    QVERIFY(!Frame()->close());
    QCOMPARE(questions_.asked.size(), 1);
    QVERIFY(questions_.asked[0].startsWith(QString::fromUtf8("Enregistrer les modifications apportées à")));
    // A Yes answer saves and lets the window close. The save is what clears the modified flag.
    questions_.yesNoCancel = Answer::Yes;
    QVERIFY(Frame()->close());
    QVERIFY(!Doc().IsModified());
  }

  void droppedArchiveOpens() {
    ImportDemo();
    const QString archive = QString::fromStdString(Doc().GetArchivePath());
    // New empties the day but leaves the archive file on disk, which the drop then reopens.
    Trigger(ID_FILE_NEW);
    QVERIFY(Doc().matches.empty());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(archive)});
    // The drop carries only a local file URL, as a file dragged from a file manager would.
    QVERIFY(Frame()->OpenDropped(&data));
    QVERIFY(!Doc().matches.empty());
    QCOMPARE(QString::fromStdString(Doc().GetPathName()), archive);
  }

  void currentPlanningReopensTheLastImport() {
    ImportDemo();
    // The same archive is reloaded, so the match count before New must come back unchanged.
    const size_t n = Doc().matches.size();
    Trigger(ID_FILE_NEW);
    Frame()->UpdateCommandUI();
    // After New the check mark is off, because the empty day is not the recorded current planning.
    QVERIFY(!Frame()->Action(ID_CURRENT_PLANNING)->isChecked());
    Trigger(ID_CURRENT_PLANNING);
    QCOMPARE(Doc().matches.size(), n);
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_CURRENT_PLANNING)->isChecked());
  }
};

QTEST_MAIN(FrameDocumentTest)
#include "tst_frame_document.moc"
