// Start-up and exit as a desk would see them on a fresh machine.
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTime>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QAccessible>
#include <QtTest>

#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "view/TressilView.h"
#include "document/DayFormats.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "text/Strings.h"
#include "model/Clock.h"
#include "model/XmlStream.h"

#include "RecordedQuestions.h"
#include "GuiTestUtil.h"

using namespace tressil;

// Each test builds its own application on a temporary data folder and ends it with ExitInstance,
// so what it wrote at exit can be read back afterwards.
class StartupTest : public QObject {
  Q_OBJECT

  static CTressilApp::Options Options(const QString& dataDir) {
    // The translations folder of the build is given so the language packs named in the settings
    // are found.
    CTressilApp::Options o = HiddenAppOptions(dataDir);
    o.translationsDir = TRESSIL_BINARY_DIR "/src/translations";
    return o;
  }

  // A program run on dataDir that imports the demo day and exits; the day's archive, "" when
  // the import failed.
  static QString ImportDemoDay(const QString& dataDir) {
    // The archive path is read before ExitInstance; an empty result means the start or the import
    // failed.
    CTressilApp app(Options(dataDir));
    if (!app.InitInstance()) return {};
    const bool imported =
        app.MainFrame()->Document().ImportPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx");
    const QString archive = QString::fromStdString(app.MainFrame()->Document().GetArchivePath());
    app.ExitInstance();
    return imported ? archive : QString();
  }

  // A value of the settings file of dataDir.
  static QString StoredSetting(const QString& dataDir, const std::string& section,
                               const std::string& key) {
    // A separate settings store reads the file, so the result is what the application wrote at
    // exit, not what it held in memory.
    CSettingsStore s;
    s.LoadSettings((dataDir + "/Tressil.xml").toStdString());
    return QString::fromStdString(s.Snapshot()[section][key]);
  }

  // Wraps the given sections in the XML declaration and the options root, with CR LF line ends, as
  // a settings file the application reads at start.
  static void WriteSettings(const QString& path, const QByteArray& body) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<options version=\"1\">\r\n" + body +
            "</options>\r\n");
  }

 private Q_SLOTS:
  // Qt's test mode sends the writable standard locations to test folders, so the file type
  // registration checked below does not touch the user's own folders.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // A start on a folder that does not exist yet: the planning folder is made and becomes the
  // current folder, and the settings file appears only at exit.
  void firstRunCreatesFoldersAndWritesWhatWasRead() {
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/data";
    {
      CTressilApp app(Options(data));
      QVERIFY(!app.IsReady());
      QVERIFY(app.InitInstance());
      QVERIFY(app.IsReady());
      QVERIFY(QDir(data + "/Planning").exists());
      QCOMPARE(QDir::currentPath(), QDir(data + "/Planning").absolutePath());
      QCOMPARE(app.SettingsPath(), data + "/Tressil.xml");
      QVERIFY(app.IncomingExchangePath().endsWith("/PLD-TSL.pgx"));
      QVERIFY(app.OutgoingExchangePath().endsWith("/TSL-PLD.pgx"));
      QVERIFY(!QFile::exists(app.SettingsPath()));  // written only at exit
      app.ExitInstance();
    }
    CSettingsStore s;
    s.LoadSettings((data + "/Tressil.xml").toStdString());
    auto snap = s.Snapshot();
    // The keys read during the run are written, even when empty, while sections never read, such
    // as mail, are left out.
    QCOMPARE(QString::fromStdString(snap["aspect"]["langue"]), QString());
    QVERIFY(snap["aspect"].count("langue"));
    QCOMPARE(QString::fromStdString(snap["parametres"]["autoLoad"]), QString("1"));
    QCOMPARE(QString::fromStdString(snap["general"]["docCourant"]), QString());
    QVERIFY(!snap["general"].count("disque"));  // never read during this run
    QVERIFY(!snap.count("messagerie"));
  }

  // The named pack does not exist: strings stay French and the key is emptied at exit.
  void missingLanguagePackLeavesFrenchAndEmptiesTheKey() {
    QTemporaryDir tmp;
    WriteSettings(tmp.path() + "/Tressil.xml", "<aspect>\r\n<langue>LangKlingon.qm</langue>\r\n</aspect>\r\n");
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      QVERIFY(!app.LanguagePackLoaded());
      QCOMPARE(QString::fromStdString(LoadString(IDS_IMPORT_OK)),
               QString::fromUtf8("Planning correctement importé"));
      app.ExitInstance();
    }
    QCOMPARE(StoredSetting(tmp.path(), "aspect", "langue"), QString());
  }

  // The key holds a full path to a pack in the translations folder itself; the application still
  // loads no pack from it.
  void languagePackPathOutsideTheFolderIsRefused() {
    QTemporaryDir tmp;
    WriteSettings(tmp.path() + "/Tressil.xml",
                  "<aspect>\r\n<langue>" TRESSIL_BINARY_DIR "/src/translations/LangEnglish.qm</langue>\r\n</aspect>\r\n");
    CTressilApp app(Options(tmp.path()));
    QVERIFY(app.InitInstance());
    QVERIFY(!app.LanguagePackLoaded());
    app.ExitInstance();
  }

  // Each row gives a pack file name, two of its translated strings and the titles of the menu bar
  // in that language.
  void languagePackTranslatesTheStringTable_data() {
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("importOk");
    QTest::addColumn<QString>("notFromPlandor");
    QTest::addColumn<QStringList>("menus");
    QTest::newRow("English") << "LangEnglish.qm" << "Planning imported successfully"
                             << "The file does not come from Plandor"
                             << QStringList({"&Planning", "&Match", "&View", "&?"});
    QTest::newRow("Italiano") << "LangItaliano.qm" << "Programma importato correttamente"
                              << "Il file non proviene da Plandor"
                              << QStringList({"&Programma", "&Incontro", "&Visualizza", "&?"});
    QTest::newRow("Deutsch") << "LangDeutsch.qm" << "Spielplan erfolgreich importiert"
                             << "Die Datei stammt nicht aus Plandor"
                             << QStringList({"&Spielplan", "&Match", "&Ansicht", "&?"});
  }

  void languagePackTranslatesTheStringTable() {
    QFETCH(QString, pack);
    QTemporaryDir tmp;
    WriteSettings(tmp.path() + "/Tressil.xml", "<aspect>\r\n<langue>" + pack.toUtf8() + "</langue>\r\n</aspect>\r\n");
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      QVERIFY(app.LanguagePackLoaded());
      QTEST(QString::fromStdString(LoadString(IDS_IMPORT_OK)), "importOk");
      QTEST(QString::fromStdString(LoadString(IDS_NOT_FROM_PLANDOR)), "notFromPlandor");
      // Menus are built after the pack is in: they speak the pack's language too.
      QStringList menus;
      // The top-level menu titles, read from the actions of the menu bar.
      for (QAction* a : app.MainFrame()->menuBar()->actions()) menus << a->text();
      QTEST(menus, "menus");
      app.ExitInstance();
    }
    // The pack is gone with the application: French again.
    QCOMPARE(QString::fromStdString(LoadString(IDS_IMPORT_OK)),
             QString::fromUtf8("Planning correctement importé"));
    QCOMPARE(StoredSetting(tmp.path(), "aspect", "langue"), pack);
  }

  void questionBoxesSpeakTheDesksLanguage() {
    // Builds a standard question box and reads its three button labels, which follow the language
    // in force.
    auto buttons = [] {
      QMessageBox box(QMessageBox::Question, "t", "q",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      return QStringList{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                         box.button(QMessageBox::Cancel)->text()};
    };
    QTemporaryDir tmp;
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      QCOMPARE(buttons(), QStringList({"&Oui", "&Non", "Annuler"}));
      app.ExitInstance();
    }
    WriteSettings(tmp.path() + "/Tressil.xml", "<aspect>\r\n<langue>LangEnglish.qm</langue>\r\n</aspect>\r\n");
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      QVERIFY(app.LanguagePackLoaded());
      QCOMPARE(buttons(), QStringList({"&Yes", "&No", "Cancel"}));
      app.ExitInstance();
    }
  }

  // A file on one line without CR LF is read and its values are written back at exit. An
  // unreadable file is set aside under a new name with its bytes intact, a line is added to the
  // messages, and the run writes sauve as 5 instead of the 7 held before.
  void oneLineSettingsAreReadAndKeptAndUnreadableOnesSetAside() {
    QTemporaryDir tmp;
    const QString path = tmp.path() + "/Tressil.xml";
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("<?xml version=\"1.0\"?><options version=\"1\"><messagerie><serveur>smtp.club.fr"
              "</serveur></messagerie><parametres><sauve>7</sauve></parametres></options>");
    }
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      QCOMPARE(GetSettingInt("parametres", "sauve", 5), 7);
      app.ExitInstance();
    }
    QCOMPARE(StoredSetting(tmp.path(), "messagerie", "serveur"), QString("smtp.club.fr"));
    QCOMPARE(StoredSetting(tmp.path(), "parametres", "sauve"), QString("7"));

    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("\x01 not settings");
    }
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      const QStringList aside = QDir(tmp.path()).entryList({"Tressil.xml.illisible-*"});
      QCOMPARE(aside.size(), 1);
      QFile kept(tmp.path() + "/" + aside[0]);
      QVERIFY(kept.open(QIODevice::ReadOnly));
      QCOMPARE(kept.readAll(), QByteArray("\x01 not settings"));
      QVERIFY(app.MainFrame()->Messages()->LineCount() >= 1);
      app.ExitInstance();
    }
    QCOMPARE(StoredSetting(tmp.path(), "parametres", "sauve"), QString("5"));
  }

  // The current day points at a file that does not exist: the start is empty and the key is
  // written back unchanged.
  void deletedCurrentDayStartsEmptyAndKeepsTheKey() {
    QTemporaryDir tmp;
    const QString gone = tmp.path() + "/Planning/X/Samedi 12_07_2010.tsl";
    WriteSettings(tmp.path() + "/Tressil.xml",
                  "<general>\r\n<docCourant>" + gone.toUtf8() + "</docCourant>\r\n</general>\r\n");
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      app.ExitInstance();
    }
    QCOMPARE(StoredSetting(tmp.path(), "general", "docCourant"), gone);
  }

  // autoLoad "1" reopens the last day, "0" does not, and a file on the command line is opened even
  // with "0". The shared settings store is rewritten before each start so the application reads
  // the case's value.
  void lastDayReopenedAndCommandLineFileWins() {
    QTemporaryDir tmp;
    const QString archive = ImportDemoDay(tmp.path());
    QVERIFY(!archive.isEmpty());
    struct Case {
      const char* autoLoad;
      bool onCommandLine;
      bool opened;
    } cases[] = {{"1", false, true}, {"0", false, false}, {"0", true, true}};
    for (const auto& c : cases) {
      Settings().LoadSettings((tmp.path() + "/Tressil.xml").toStdString());
      Settings().SetSetting("parametres", "autoLoad", c.autoLoad);
      Settings().SaveSettings((tmp.path() + "/Tressil.xml").toStdString(), "1");
      auto o = Options(tmp.path());
      if (c.onCommandLine) o.fileToOpen = archive;
      CTressilApp app(o);
      QVERIFY(app.InitInstance());
      CTressilDoc& doc = app.MainFrame()->Document();
      QCOMPARE(!doc.matches.empty(), c.opened);
      // The document title tells which day was opened, or that the day is empty.
      QCOMPARE(QString::fromStdString(doc.GetTitle()),
               c.opened ? QString("Planning du Samedi 19/06/2010") : QString("Planning vide"));
      app.ExitInstance();
    }
  }

  // A shown start draws the day before it copies it for the history and names its boxes
  // for screen readers; both come once the window is painted, so that the first arrival
  // ticked is undoable to the day as opened and is told to screen readers.
  void workHeldUntilTheFirstPaintIsDoneThen() {
    QTemporaryDir tmp;
    QVERIFY(!ImportDemoDay(tmp.path()).isEmpty());
    auto o = Options(tmp.path());
    o.showWindow = true;
    const QString registered =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        "/applications/tressil.desktop";
    // The registration file is removed first, so its presence later shows it was written after the
    // window was painted.
    QFile::remove(registered);
    CTressilApp app(o);
    QVERIFY(app.InitInstance());
    CTressilDoc& doc = app.MainFrame()->Document();
    CTressilView* view = app.MainFrame()->View();
    QVERIFY(!doc.matches.empty() && view);
    // Right after a shown start, the history holds no copy of the day and no file type is
    // registered yet; both wait for the first paint.
    QCOMPARE(doc.History().BaselineBytes(), std::size_t{0});
    QVERIFY(!QFile::exists(registered));
    QVERIFY(QTest::qWaitForWindowExposed(app.MainFrame()));
    QTRY_VERIFY(doc.History().BaselineBytes() > 0);
    QVERIFY(!app.MainFrame()->windowIcon().isNull());  // given once the day is drawn
    QVERIFY(QFile::exists(registered));  // the file types too

    QList<QAccessible::Event> told;
    // Accessibility events are caught by type so the test can see that the arrival was told.
    view->tellAccessibility = [&told](QAccessibleEvent* e) { told << e->type(); };
    view->NoteAccessibleInterface();
    // The day as opened, stored as an archive, to compare with the day after the undo.
    const std::string opened = StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs);
    CMatch* free = nullptr;
    // With no break, the last match in order that has a player 1 not yet arrived and is neither
    // closed nor in progress is chosen.
    for (const auto& m : doc.matches)
      if (m->iJoueur1 >= 0 && m->heureArrivee1.empty() && !m->IsClosed() && !m->IsInProgress())
        free = m.get();
    QVERIFY(free);
    // An arrival for slot 1, player 1 of the chosen match, which is found by its key.
    DeskAction arrival;
    arrival.kind = DeskActionKind::Arrival;
    arrival.match = doc.matches.KeyOf(*free);
    arrival.slot = 1;
    QVERIFY(ApplyDeskAction(doc, arrival).Done());
    QTRY_VERIFY(told.contains(QAccessible::DescriptionChanged));
    QVERIFY(doc.Undo());
    // The undo brings the archive back byte for byte to the day as opened.
    QCOMPARE(StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs), opened);
    app.MainFrame()->CloseKeepingWork();
    app.ExitInstance();
  }

  // tressil --data-dir d d/Planning/day.tsl: the file is found from where the desk started,
  // though the program works in its planning folder.
  void relativeFileArgumentOpensFromTheStartFolder() {
    // The data folder is given as "d", relative to the folder the test moves into, and the file as
    // a path starting with "d/"; the start folder is put back at the end.
    QTemporaryDir tmp;
    const QString archive = ImportDemoDay(tmp.path() + "/d");
    QVERIFY(!archive.isEmpty());
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    {
      RecordedQuestions recorder;
      auto o = Options("d");
      o.questions = &recorder;
      o.fileToOpen = QDir(tmp.path()).relativeFilePath(archive);
      QVERIFY(o.fileToOpen.startsWith("d/"));
      CTressilApp app(o);
      QVERIFY(app.InitInstance());
      QVERIFY2(recorder.errors.isEmpty(), qPrintable(recorder.errors.join("; ")));
      QVERIFY(!app.MainFrame()->Document().matches.empty());
      app.ExitInstance();
    }
    QDir::setCurrent(started);
  }

  // The last day names a file that is no archive: the start is empty, one error is reported and
  // the key is emptied at exit.
  void damagedLastDayEmptiesTheKey() {
    QTemporaryDir tmp;
    const QString bad = tmp.path() + "/bad.tsl";
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not an archive at all");
    f.close();
    WriteSettings(tmp.path() + "/Tressil.xml",
                  "<general>\r\n<docCourant>" + bad.toUtf8() + "</docCourant>\r\n</general>\r\n");
    RecordedQuestions recorder;
    recorder.yesNo = false;
    recorder.yesNoCancel = Answer::Cancel;
    {
      auto o = Options(tmp.path());
      o.questions = &recorder;
      CTressilApp app(o);
      QVERIFY(app.InitInstance());
      QVERIFY(app.MainFrame()->Document().matches.empty());
      QCOMPARE(recorder.errors.size(), 1);  // the document says why it cannot open it
      app.ExitInstance();
    }
    QCOMPARE(StoredSetting(tmp.path(), "general", "docCourant"), QString());
  }

  // A damaged file and an absent one, each given on the command line: one error naming the file,
  // an empty day, and the key still naming the archive imported before.
  void commandLineFileThatCannotBeOpenedIsReportedAndKeepsTheCurrentDay() {
    QTemporaryDir tmp;
    const QString archive = ImportDemoDay(tmp.path());
    QVERIFY(!archive.isEmpty());
    const QString damaged = tmp.path() + "/damaged.tsl";
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not an archive at all");
    f.close();
    for (const QString& file : {damaged, tmp.path() + "/absent.tsl"}) {
      RecordedQuestions recorder;
      recorder.yesNo = false;
      recorder.yesNoCancel = Answer::Cancel;
      {
        auto o = Options(tmp.path());
        o.questions = &recorder;
        o.fileToOpen = file;
        CTressilApp app(o);
        QVERIFY(app.InitInstance());
        QVERIFY(app.MainFrame()->Document().matches.empty());
        QCOMPARE(recorder.errors.size(), 1);
        QVERIFY2(recorder.errors[0].contains(file), qPrintable(recorder.errors[0]));
        app.ExitInstance();
      }
      QCOMPARE(StoredSetting(tmp.path(), "general", "docCourant"), archive);
    }
  }

  // The first run imports the day and exits, then a desk action is made and flushed to the
  // recovery file without any save. The next start asks one question, answered yes, and comes back
  // with that work; closing with "Non" asks a second and removes the recovery file.
  void startOffersTheWorkACrashLeftAndClosingWithNonDropsIt() {
    QTemporaryDir tmp;
    QString archive, recovery;
    size_t worked = 0;
    {
      CTressilApp app(Options(tmp.path()));
      QVERIFY(app.InitInstance());
      CTressilDoc& doc = app.MainFrame()->Document();
      QVERIFY(doc.ImportPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));
      archive = QString::fromStdString(doc.GetArchivePath());
      app.ExitInstance();
      // A desk action, then the program dies: no save, no question.
      doc.matches[0].heureArrivee1 = "09:12";
      doc.SetModifiedFlag(true);
      doc.FlushRecovery();
      worked = doc.matches.size();
      recovery = QString::fromStdString(doc.GetRecoveryPath());
      QVERIFY(QFile::exists(recovery));
    }
    // The yes/no question is answered with answer, true here, and the yes/no/cancel one with No;
    // each question's text is recorded.
    class Recorder : public IQuestionPort {
     public:
      QStringList asked;
      bool answer = true;
      bool AskYesNo(const std::string& text) override {
        asked << QString::fromStdString(text);
        return answer;
      }
      Answer AskYesNoCancel(const std::string& text) override {
        asked << QString::fromStdString(text);
        return Answer::No;
      }
      void ReportError(const std::string&) override {}
    } recorder;
    auto o = Options(tmp.path());
    o.questions = &recorder;
    CTressilApp app(o);
    QVERIFY(app.InitInstance());
    CTressilDoc& doc = app.MainFrame()->Document();
    QCOMPARE(recorder.asked.size(), 1);
    QVERIFY(doc.IsModified());
    // The view lays the day out again (columns), the desk's work is there.
    QCOMPARE(QString::fromStdString(doc.matches[0].heureArrivee1), QString("09:12"));
    QCOMPARE(doc.matches.size(), worked);
    QCOMPARE(QString::fromStdString(doc.GetPathName()), archive);
    // "Non" at closing: the work is dropped, its recovery file with it.
    app.MainFrame()->show();
    QVERIFY(app.MainFrame()->close());
    QCOMPARE(recorder.asked.size(), 2);
    doc.FlushRecovery();
    QVERIFY(!QFile::exists(recovery));
    app.ExitInstance();
  }

  // --demo at any hour: a day under way, saved as such, nothing left to save. At night the
  // day is shown as at 10:00 on the demo's own clock, and the status bar says so. Each run
  // leaves its screenshot in the build folder (demo-screens/demo-HHMM.png).
  void demoDayUnderWayAtTheHourItStarts_data() {
    // Each row gives the clock's hour and minute, the first planned time of the demo day, and
    // whether the day is shown as at night.
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("first");  // the first planned time
    QTest::addColumn<bool>("night");
    QTest::newRow("19:59") << 19 << 59 << "18:40" << false;
    QTest::newRow("00:10") << 0 << 10 << "08:45" << true;
    QTest::newRow("06:00") << 6 << 0 << "08:45" << true;
    QTest::newRow("15:00") << 15 << 0 << "13:45" << false;
    QTest::newRow("22:45") << 22 << 45 << "08:45" << true;
    QTest::newRow("23:59") << 23 << 59 << "08:45" << true;
  }
  void demoDayUnderWayAtTheHourItStarts() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, first);
    QFETCH(bool, night);
    QTemporaryDir tmp;
    // A fixed clock replaces the global one for this run; the date it gives becomes the demo day's
    // date.
    CFixedClock clock(LocalTime{2026, 12, 16, hour, minute, 0, 3});
    SetClock(&clock);
    {
      CTressilApp::Options o = Options(tmp.path());
      o.demo = true;
      CTressilApp app(o);
      QVERIFY(app.InitInstance());
      CTressilDoc& doc = app.MainFrame()->Document();
      QCOMPARE(QString::fromStdString(doc.tournoi.date), QString("Mercredi 16/12/2026"));
      QVERIFY(!doc.IsModified());
      QCOMPARE(QString::fromStdString(doc.matches[0].boite.heure), first);
      int inProgress = 0;
      QSet<QString> courts;
      for (const auto& m : doc.matches) {
        if (!m->IsInProgress()) continue;
        ++inProgress;
        courts.insert(QString::fromStdString(m->courtLancement));
      }
      // At least two matches are in progress, each on its own court, and the waiting list is not
      // empty.
      QVERIFY(inProgress >= 2);
      QCOMPARE(courts.size(), inProgress);  // one match at a time on a court
      QVERIFY(!doc.matches.attente.empty());
      // The session's clock: the real one by day, the day's own at night.
      const QString shown = night ? "10:00" : QTime(hour, minute).toString("HH:mm");
      QCOMPARE(QString::fromStdString(FormatHHMM(Clock().Now())), shown);
      auto* note = app.MainFrame()->findChild<QLabel*>("demoClockNote");
      QCOMPARE(note != nullptr, night);
      if (note) QVERIFY(note->text().contains("10:00"));
      // The archive holds the morning too.
      RecordedQuestions questions;
      // A second document reading the archive asks no question and finds the same waiting list and
      // the same launch time for the first match.
      CTressilDoc reread(doc.Paths(), doc.Messages(), questions);
      QVERIFY(reread.OnOpenDocument(doc.GetArchivePath()));
      QVERIFY(questions.asked.isEmpty());
      QCOMPARE(reread.matches.attente.size(), doc.matches.attente.size());
      QCOMPARE(reread.matches[0].heureLancement, doc.matches[0].heureLancement);

      // The screenshot is named from the hour and minute padded to two digits, e.g. 6:00 gives
      // demo-0600.png.
      const QString screens = QString(TRESSIL_BINARY_DIR) + "/demo-screens";
      QDir().mkpath(screens);
      app.MainFrame()->resize(1280, 800);
      app.MainFrame()->show();
      QVERIFY(app.MainFrame()
                  ->grab()
                  .save(screens + QString("/demo-%1%2.png")
                                      .arg(hour, 2, 10, QChar('0'))
                                      .arg(minute, 2, 10, QChar('0'))));
      app.ExitInstance();
    }
    // The app gone, the clock it found is back.
    QCOMPARE(&Clock(), static_cast<IClock*>(&clock));
    SetClock(nullptr);
  }

  // While the application is not ready, closing the main window is refused and it stays visible;
  // once ready, it closes.
  void closingRefusedUntilReady() {
    QTemporaryDir tmp;
    CTressilApp app(Options(tmp.path()));
    QVERIFY(app.InitInstance());
    app.SetReady(false);
    app.MainFrame()->show();
    QVERIFY(!app.MainFrame()->close());
    QVERIFY(app.MainFrame()->isVisible());
    app.SetReady(true);
    QVERIFY(app.MainFrame()->close());
    app.ExitInstance();
  }

  // Registration writes a MIME package for the two extensions and a desktop entry whose Exec line
  // quotes the program's path and passes the file with %f.
  void fileTypesRegisteredTheFreedesktopWay() {
    QTemporaryDir tmp;
    QVERIFY(CTressilApp::RegisterFileTypes(tmp.path(), "/opt/tressil/bin/tressil"));
    QFile mime(tmp.path() + "/mime/packages/tressil.xml");
    QVERIFY(mime.open(QIODevice::ReadOnly));
    const QByteArray m = mime.readAll();
    QVERIFY(m.contains("*.tsl"));
    QVERIFY(m.contains("*.pgx"));
    QFile desktop(tmp.path() + "/applications/tressil.desktop");
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QVERIFY(desktop.readAll().contains("Exec=\"/opt/tressil/bin/tressil\" %f"));
  }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
