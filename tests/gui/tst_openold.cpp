// Dialog 162 "Ouvrir un ancien" over a real archive: the tournament folders, the calendar
// limited to the archived days in bold, the red label on a day without a file, and
// "&Appliquer" opening days in turn (after the question about a modified day), also under
// the English pack and for files named in another language.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QtTest>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "comm/OpenOldDlg.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "document/TressilDoc.h"

#include "RecordedQuestions.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

const QString kDay = TRESSIL_FIXTURES "/document/day.pgx";
const QString kFolder = "T C  SAINT ELOI - Open D Ete";  // the fixture day's folder
const QString kOther = "AS LYON - Hiver";

}  // namespace

class OpenOldTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;
  RecordedQuestions questions_;
  QString archived_;  // the fixture day's archive file

  CMainFrame* Frame() { return app_->MainFrame(); }
  CTressilDoc& Doc() { return Frame()->Document(); }
  QString Planning() { return app_->PlanningFolder(); }

  // Starts the program; with the English pack when asked.
  void Start(bool english) {
    const QString data = tmp_.path() + "/" + QString::number(QRandomGenerator::global()->generate());
    QDir().mkpath(data);
    if (english) {
      QFile f(data + "/Tressil.xml");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<options version=\"1\">\r\n"
              "<aspect>\r\n<langue>LangEnglish.qm</langue>\r\n</aspect>\r\n</options>\r\n");
    }
    CTressilApp::Options o = HiddenAppOptions(data);
    o.translationsDir = TRESSIL_BINARY_DIR "/src/translations";
    app_ = StartApp(o);
    QVERIFY(app_);
    QCOMPARE(app_->LanguagePackLoaded(), english);
    Frame()->SetQuestionPort(&questions_);
    // The fixture day imported, so that its archive file exists.
    Frame()->chooseImportFile = [] { return kDay; };
    Frame()->UpdateCommandUI();
    Frame()->Action(ID_IMPORT_FILE)->trigger();
    archived_ = QString::fromStdString(Doc().GetArchivePath());
    QVERIFY(QFile::exists(archived_));
    questions_.asked.clear();
  }
  // Copies of the archived day under other names in a folder of the archive.
  void AddDays(const QString& folder, const QStringList& names) {
    QDir().mkpath(Planning() + "/" + folder);
    for (const QString& name : names) QVERIFY(QFile::copy(archived_, Planning() + "/" + folder + "/" + name));
  }
  COpenOldDlg* OpenDialog() {
    Frame()->Action(ID_FILE_OPEN_OLD)->trigger();
    auto* dialog = Frame()->findChild<COpenOldDlg*>();
    if (dialog) dialog->show();
    return dialog;
  }
  // With the keyboard, as the desk would.
  static void ChooseFolder(COpenOldDlg* dialog, const QString& name) {
    QComboBox* list = dialog->FolderList();
    const int index = list->findText(name);
    while (list->currentIndex() != index)
      QTest::keyClick(list, list->currentIndex() > index ? Qt::Key_Up : Qt::Key_Down);
  }
  static bool Bold(COpenOldDlg* dialog, QDate d) {
    return dialog->Calendar()->dateTextFormat(d).fontWeight() == QFont::Bold;
  }

 private Q_SLOTS:
  void init() { QStandardPaths::setTestModeEnabled(true); }
  void cleanup() {
    if (app_) {
      Frame()->SetQuestionPort(nullptr);
      app_->ExitInstance();
      app_.reset();
    }
  }

  void twoDaysGiveTheRangeAndAGapDayHasNoFile() {
    Start(false);
    AddDays(kOther, {"Vendredi 20_08_2010.tsl", "Dimanche 22_8_2010.tsl", "notes 2010.tsl",
                     "Samedi 31_02_2010.tsl"});
    COpenOldDlg* dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->Banner()->Title(), QString("Ouvrir un ancien planning"));
    // Months and days in the desk's language, whatever the system's.
    QCOMPARE(dialog->Calendar()->locale().monthName(8), QString("août"));
    // The folders sorted, the current tournament's chosen, its day in range.
    QCOMPARE(dialog->FolderList()->count(), 2);
    QCOMPARE(dialog->FolderList()->itemText(0), kOther);
    QCOMPARE(dialog->FolderList()->currentText(), kFolder);
    QCOMPARE(dialog->Calendar()->selectedDate(), QDate(2010, 7, 12));
    // F1 from the list reaches the dialog's help page.
    QList<int> asked;
    SetHelpHandler([&](int context) { asked << context; });
    QTest::keyClick(dialog->FolderList(), Qt::Key_F1);
    SetHelpHandler(nullptr);
    QCOMPARE(asked, QList<int>({1230}));

    ChooseFolder(dialog, kOther);
    QCOMPARE(dialog->Days().size(), size_t(2));  // the malformed names are skipped
    QCOMPARE(dialog->Calendar()->minimumDate(), QDate(2010, 8, 20));
    QCOMPARE(dialog->Calendar()->maximumDate(), QDate(2010, 8, 22));
    QCOMPARE(dialog->Calendar()->selectedDate(), QDate(2010, 8, 22));
    QVERIFY(Bold(dialog, QDate(2010, 8, 20)));
    QVERIFY(Bold(dialog, QDate(2010, 8, 22)));
    QVERIFY(!Bold(dialog, QDate(2010, 8, 21)));
    QVERIFY(!Bold(dialog, QDate(2010, 7, 12)));  // the other folder's day
    QVERIFY(dialog->ApplyButton()->isEnabled());
    QVERIFY(!dialog->NoPlanningLabel()->isVisibleTo(dialog));

    // The gap day: the red label, no Appliquer.
    dialog->Calendar()->setSelectedDate(QDate(2010, 8, 21));
    QVERIFY(dialog->NoPlanningLabel()->isVisibleTo(dialog));
    QCOMPARE(dialog->NoPlanningLabel()->text(), QString::fromUtf8("Pas de planning à cette date là"));
    QCOMPARE(dialog->NoPlanningLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!dialog->ApplyButton()->isEnabled());

    // Appliquer opens each day in turn; the dialog stays.
    for (const auto& [date, name] : {std::pair{QDate(2010, 8, 20), "Vendredi 20_08_2010.tsl"},
                                     std::pair{QDate(2010, 8, 22), "Dimanche 22_8_2010.tsl"}}) {
      dialog->Calendar()->setSelectedDate(date);
      QVERIFY(dialog->ApplyButton()->isEnabled());
      dialog->ApplyButton()->click();
      QCOMPARE(QString::fromStdString(Doc().GetPathName()), Planning() + "/" + kOther + "/" + name);
      QVERIFY(dialog->isVisible());
    }
    QVERIFY(questions_.asked.isEmpty());

    // Fermer: the window goes; the command brings a fresh one.
    dialog->CloseButton()->click();
    QVERIFY(!dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Frame()->findChild<COpenOldDlg*>());
    QVERIFY(OpenDialog());
  }

  void aModifiedDayIsOfferedForSavingFirst() {
    Start(false);
    AddDays(kOther, {"Samedi 21_08_2010.tsl"});
    COpenOldDlg* dialog = OpenDialog();
    ChooseFolder(dialog, kOther);
    Doc().tournoi.nom = "En cours";
    Doc().SetModifiedFlag(true);
    questions_.yesNoCancel = Answer::Cancel;
    dialog->ApplyButton()->click();
    QCOMPARE(questions_.asked.size(), 1);
    QVERIFY(questions_.asked[0].startsWith(QString::fromUtf8("Enregistrer les modifications apportées à")));
    QCOMPARE(QString::fromStdString(Doc().tournoi.nom), QString("En cours"));
    QCOMPARE(QString::fromStdString(Doc().GetPathName()), archived_);

    questions_.yesNoCancel = Answer::No;
    dialog->ApplyButton()->click();
    QCOMPARE(QString::fromStdString(Doc().GetPathName()),
             Planning() + "/" + kOther + "/Samedi 21_08_2010.tsl");
    QVERIFY(!Doc().IsModified());
    QVERIFY(dialog->isVisible());
  }

  void filesNamedInEnglishOpenUnderTheEnglishPack() {
    Start(true);
    AddDays(kOther, {"Saturday 21_08_2010.tsl", "Dimanche 22_08_2010.tsl"});
    COpenOldDlg* dialog = OpenDialog();
    QCOMPARE(dialog->Banner()->Title(), QString("Open an old planning"));
    QCOMPARE(dialog->Calendar()->locale().monthName(8), QString("August"));
    ChooseFolder(dialog, kOther);
    QVERIFY(Bold(dialog, QDate(2010, 8, 21)));
    for (const auto& [date, name] : {std::pair{QDate(2010, 8, 21), "Saturday 21_08_2010.tsl"},
                                     std::pair{QDate(2010, 8, 22), "Dimanche 22_08_2010.tsl"}}) {
      dialog->Calendar()->setSelectedDate(date);
      dialog->ApplyButton()->click();
      QCOMPARE(QString::fromStdString(Doc().GetPathName()), Planning() + "/" + kOther + "/" + name);
    }
  }

  void noTournamentFolderMatchesTheEmptyDay() {
    Start(false);
    Frame()->Action(ID_FILE_NEW)->trigger();
    COpenOldDlg* dialog = OpenDialog();
    QCOMPARE(dialog->FolderList()->currentIndex(), -1);
    QCOMPARE(dialog->Calendar()->minimumDate(), QDate::currentDate());
    QCOMPARE(dialog->Calendar()->maximumDate(), QDate::currentDate());
    QVERIFY(dialog->NoPlanningLabel()->isVisibleTo(dialog));
    QVERIFY(!dialog->ApplyButton()->isEnabled());
  }
};

QTEST_MAIN(OpenOldTest)
#include "tst_openold.moc"
