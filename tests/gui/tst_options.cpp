// The options sheet as the desk uses it: OK at once and Cancel leave every setting alone,
// Apply waits for a change, colours and the match width reach the planning at once, a
// change of look is announced with message 205, bounded fields, the language packs found,
// and the two commands that open the sheet.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/MailJob.h"
#include "controls/GraphicButton.h"
#include "controls/HelpRequest.h"
#include "controls/ValidatingEdits.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/options/AspectPage.h"
#include "dialogs/options/CouleurPage.h"
#include "dialogs/options/MessageriePage.h"
#include "dialogs/options/ForecastOptions.h"
#include "dialogs/options/ParametrePage.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "text/Strings.h"
#include "view/DrawingValues.h"
#include "view/TressilView.h"
#include "GuiTestUtil.h"

using namespace tressil;

// Lets QTest::addColumn take a std::function column, as aspectChangesAndTheRestartMessage_data
// does; without this declaration that data column would not compile.
Q_DECLARE_METATYPE(std::function<void(CAspectPage*)>)

namespace {

// Looks up a resource string by id and converts it to QString, so that tooltips and message lines
// can be compared with the program's own texts.
QString Str(int id) { return QString::fromStdString(LoadString(id)); }

using Snapshot = std::map<std::string, std::map<std::string, std::string>>;

// Every key the sheet reads, so that reading stores nothing new.
void StoreAllSettings() {
  SetSetting("parametres", "verif", "1");
  SetSetting("parametres", "sauve", "5");
  SetSetting("parametres", "autoLoad", "1");
  SetSetting("parametres", "sonOk", "0");
  SetSetting("parametres", "sonErreur", "/usr/share/Sons/Alerte.WAV");
  SetSetting("aspect", "btnGraphic", "0");
  SetSetting("aspect", "tbGraphic", "1");
  SetSetting("aspect", "langue", "");
  SetSetting("aspect", "pxLargeur", "180");
  // Each colour key gets the page's own default; kKeys and kDefaults are read with the same index,
  // so both must hold kCount entries.
  for (int i = 0; i < CCouleurPage::kCount; ++i)
    SetSettingInt("couleurs", CCouleurPage::kKeys[size_t(i)], int(CCouleurPage::kDefaults[size_t(i)]));
  SetSetting("messagerie", "serveur", "");
  SetSetting("messagerie", "expediteur", "desk@club.fr");
  SetSetting("messagerie", "destinataire", "juge@ligue.fr");
}

// Walks every pixel and stops at the first exact match; an empty image gives false, and a near
// colour from smoothing does not count.
bool HasColour(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

// Event filter that counts the viewport's paint events; it returns false, so each paint still
// reaches the viewport. The test zeroes paints just before the change it measures.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class OptionsTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  // Holds fake language packs built in initTestCase: two Lang*.qm files, one .qm file without that
  // prefix, and a folder named LangDir.qm.
  QTemporaryDir packs_;
  std::unique_ptr<CTressilApp> app_;
  // Texts the sheet passes to its inform callback rather than showing a box; init clears it before
  // each test.
  QStringList informed_;

  CMainFrame* Frame() { return app_->MainFrame(); }

  // Builds a sheet over the temporary data folder and the fake packs folder, opened on the given
  // page. It has no parent, so the returned pointer deletes it at the end of the caller's scope.
  // It is shown so that focus, keys and clicks behave as on screen.
  std::unique_ptr<COptionsDlg> Sheet(int page = COptionsDlg::kParametres) {
    auto sheet = std::make_unique<COptionsDlg>(OptionsContext{tmp_.path(), packs_.path()}, nullptr, page);
    sheet->inform = [this](const QString& text) { informed_ << text; };
    sheet->show();
    return sheet;
  }
  // Activating each page in turn makes it fill its fields. SetActivePage gives false when the page
  // being left holds a value out of bounds, so a failure here means a page refused to be left.
  static void ShowEveryPage(COptionsDlg& sheet) {
    for (int i = 0; i < sheet.PageCount(); ++i) QVERIFY(sheet.SetActivePage(i));
  }
  // Select-all first, so the typed keys replace the old text. Typing rather than setText makes the
  // edit report the change as the user's would, which is what enables Apply.
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

 private Q_SLOTS:
  // One application serves every test, with its translations folder pointed at the fake packs.
  // Test mode keeps QStandardPaths away from the real user folders.
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    for (const char* name : {"LangFoo.qm", "LangBar.qm", "Other.qm"}) {
      QFile f(packs_.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(packs_.path()).mkdir("LangDir.qm"));
    CTressilApp::Options o = HiddenAppOptions(tmp_.path());
    o.translationsDir = packs_.path();
    app_ = StartApp(o);
    QVERIFY(app_);
  }
  void cleanupTestCase() { app_.reset(); }
  // The application is shared, so the stored settings and the drawing values loaded from them are
  // put back before each test.
  void init() {
    StoreAllSettings();
    DrawingValues().Load();
    informed_.clear();
  }

  void pagesInOrderOnTheRequestedTab() {
    auto sheet = Sheet(COptionsDlg::kMessagerie);
    QCOMPARE(sheet->windowTitle(), QString("Options de Tressil"));
    QStringList tabs;
    for (int i = 0; i < sheet->Tabs()->count(); ++i) tabs << sheet->Tabs()->tabText(i);
    QCOMPARE(tabs, QStringList({"Paramètres", "Couleurs", "Aspect", "Messagerie"}));
    // Opening on kMessagerie lands on the fourth tab, index 3.
    QCOMPARE(sheet->ActiveIndex(), 3);
    QCOMPARE(sheet->ApplyButton()->text(), QString("Appliquer"));

    QList<int> asked;
    SetHelpHandler([&](int c) { asked << c; });
    QTest::keyClick(sheet.get(), Qt::Key_F1);
    SetHelpHandler(nullptr);
    QCOMPARE(asked, QList<int>({1225}));
  }

  void okAtOnceAndCancelLeaveEverySettingAlone() {
    const CDrawingValues drawn = DrawingValues();
    {
      auto sheet = Sheet();
      ShowEveryPage(*sheet);
      // The snapshot is taken after every page has been shown, so the later comparison covers OK
      // alone.
      const Snapshot before = Settings().Snapshot();
      // Filling the pages is no change of the desk's.
      QVERIFY(!sheet->ApplyButton()->isEnabled());
      QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
      QCOMPARE(sheet->result(), int(QDialog::Accepted));
      QVERIFY(Settings().Snapshot() == before);
    }
    QVERIFY(informed_.isEmpty());
    QVERIFY(DrawingValues() == drawn);

    // Every page changed, then Cancel: nothing stored, nothing the planning uses.
    auto sheet = Sheet();
    ShowEveryPage(*sheet);
    const Snapshot before = Settings().Snapshot();
    // A typed change on the first page is enough to enable Apply.
    Retype(sheet->Parametres()->CheckEdit(), "7");
    QVERIFY(sheet->ApplyButton()->isEnabled());
    sheet->Parametres()->SoundBox()->click();
    sheet->Couleurs()->RestoreDefaults();
    // The hook stands in for the colour picker, so ChooseColour returns (1, 2, 3) without opening
    // a dialog.
    sheet->Couleurs()->chooseColour = [](const QColor&) { return QColor(1, 2, 3); };
    sheet->Couleurs()->ChooseColour(CCouleurPage::kLance);
    Retype(sheet->Aspect()->WidthEdit(), "222");
    sheet->Aspect()->RestoreDefaults();
    Retype(sheet->Messagerie()->ServerEdit(), "smtp.club.fr");
    QTest::mouseClick(sheet->CancelButton(), Qt::LeftButton);
    QVERIFY(Settings().Snapshot() == before);
    QVERIFY(DrawingValues() == drawn);
    QVERIFY(informed_.isEmpty());
  }

  void parametersWrittenAsTheDeskLeftThem() {
    // A mixed-case path, so the check below shows that the case is kept.
    SetSetting("parametres", "sonErreur", "/usr/share/Sons/Alerte.WAV");
    auto sheet = Sheet();
    CParametrePage* page = sheet->Parametres();
    QCOMPARE(page->CheckEdit()->text(), QString("1"));
    QCOMPARE(page->AutosaveEdit()->text(), QString("5"));
    QVERIFY(page->AutoLoadBox()->isChecked());
    QVERIFY(!page->SoundBox()->isChecked());
    // The path keeps its case; the field shows the file's name.
    QCOMPARE(page->SoundField()->text(), QString("Alerte.WAV"));
    QCOMPARE(page->PlayButton()->IconId(), 195);

    Retype(page->AutosaveEdit(), "12");
    page->SoundBox()->click();
    // The file chooser hook returns the path directly; the field then shows only its last part,
    // Cloche.wav.
    page->chooseSoundFile = [](const QString&) { return QString("/tmp/Cloche.wav"); };
    page->Browse();
    QCOMPARE(page->SoundField()->text(), QString("Cloche.wav"));
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    // sauve was typed as 12, verif was left at 1, and sonOk went from 0 to 1 through the one click
    // on the sound box.
    QCOMPARE(GetSettingInt("parametres", "sauve", -1), 12);
    QCOMPARE(GetSettingInt("parametres", "verif", -1), 1);
    QCOMPARE(GetSettingInt("parametres", "sonOk", -1), 1);
    QCOMPARE(QString::fromStdString(GetSetting("parametres", "sonErreur", "")), QString("/tmp/Cloche.wav"));

    // With no sound stored, the page takes the program's own, as the error sound does.
    Settings().ClearSettings();
    auto again = Sheet();
    QCOMPARE(again->Parametres()->SoundField()->text(), QString("notify.wav"));
    // Unlike the other keys, the sound is written back on reading when none is stored, so the
    // setting holds notify.wav before any OK.
    QCOMPARE(QString::fromStdString(GetSetting("parametres", "sonErreur", "")), QString("notify.wav"));
  }

  // The forecast's rest and format lengths: shown as stored (a value out of range as its
  // default), written back on OK, and put back by "Valeurs par défaut".
  void forecastRestAndLengthsWrittenOnOk() {
    // 20 and 95 are in range and shown as stored. dureeC's 2 is out of range, so box 2 shows its
    // default, 80.
    SetSettingInt("prevision", "repos", 20);
    SetSettingInt("prevision", "dureeB", 95);
    SetSettingInt("prevision", "dureeC", 2);
    auto sheet = Sheet();
    CForecastOptionsBox* box = sheet->Parametres()->Forecast();
    QCOMPARE(box->RestBox()->value(), 20);
    QCOMPARE(box->FormatBox(1)->value(), 95);
    QCOMPARE(box->FormatBox(2)->value(), 80);
    box->RestBox()->setValue(45);
    box->FormatBox(7)->setValue(25);
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    QCOMPARE(GetSettingInt("prevision", "repos", -1), 45);
    QCOMPARE(GetSettingInt("prevision", "dureeH", -1), 25);
    // Box 1 was not touched, so dureeB keeps 95, while box 7's 25 lands in dureeH.
    QCOMPARE(GetSettingInt("prevision", "dureeB", -1), 95);

    auto again = Sheet();
    // The defaults are 30 for the rest and 120 for box 0. Only OK stores them, as the read of
    // repos shows.
    again->Parametres()->RestoreDefaults();
    QCOMPARE(again->Parametres()->Forecast()->RestBox()->value(), 30);
    QCOMPARE(again->Parametres()->Forecast()->FormatBox(0)->value(), 120);
    QTest::mouseClick(again->OkButton(), Qt::LeftButton);
    QCOMPARE(GetSettingInt("prevision", "repos", -1), 30);
  }

  // The bound check runs when the field loses focus, so the sheet must be the active window for
  // the focus change to happen.
  void sixtyOneInTheAutosaveFieldGivesMessage191And60() {
    auto sheet = Sheet();
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
    CParametrePage* page = sheet->Parametres();
    QString shown;
    OnModal<QMessageBox>([&](QMessageBox* box) {
      shown = box->text();
      box->accept();
    });
    Retype(page->AutosaveEdit(), "61");
    // Moving to another field triggers the check: message, value clamped from 61 to 60, and focus
    // handed back to the field.
    page->AutoLoadBox()->setFocus();
    // QTRY because the message box comes through OnModal once its modal loop starts.
    QTRY_COMPARE(shown, QString("La valeur doit être comprise entre 0 et 60"));
    QCOMPARE(page->AutosaveEdit()->text(), QString("60"));
    QCOMPARE(sheet->focusWidget(), page->AutosaveEdit());

    // Leaving for Cancel says nothing and corrects nothing.
    shown.clear();
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
    Retype(page->AutosaveEdit(), "75");
    QCOMPARE(QApplication::focusWidget(), page->AutosaveEdit());
    // Focus going to Cancel skips the check. The 50 ms wait gives any queued check time to show up
    // before the test asserts that none came.
    sheet->CancelButton()->setFocus();
    QCOMPARE(QApplication::focusWidget(), sheet->CancelButton());
    QTest::qWait(50);
    QVERIFY(shown.isEmpty());
    QCOMPARE(page->AutosaveEdit()->text(), QString("75"));
  }

  // A mouse click takes the focus before the field's check: the click on OK or on another
  // tab must not go through while the check fails; the corrected value passes next time.
  void aClickOnOkOrATabWaitsForABoundedField() {
    QStringList shown;
    // Field messages go to this handler rather than to a box, so several can be collected in
    // order.
    SetFieldMessageHandler([&shown](QWidget*, const QString& text) { shown << text; });
    auto sheet = Sheet();
    sheet->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sheet.get()));
    CParametrePage* page = sheet->Parametres();
    Retype(page->AutosaveEdit(), "75");
    // The click moves focus first and the check fails, so OK does not close the sheet, the field
    // is clamped to 60, and sauve keeps its stored 5.
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    QVERIFY(sheet->isVisible());
    QTRY_COMPARE(shown, QStringList{"La valeur doit être comprise entre 0 et 60"});
    QCOMPARE(page->AutosaveEdit()->text(), QString("60"));
    QCOMPARE(GetSettingInt("parametres", "sauve", -1), 5);

    QVERIFY(sheet->SetActivePage(COptionsDlg::kAspect));
    Retype(sheet->Aspect()->WidthEdit(), "99");
    QTabBar* bar = sheet->Tabs()->tabBar();
    // A click on the first tab while the width reads 99 leaves the sheet on Aspect. The second
    // message gives the width's 100 to 255 bounds, and the field is clamped to 100.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(COptionsDlg::kParametres).center());
    QCOMPARE(sheet->ActiveIndex(), int(COptionsDlg::kAspect));
    QTRY_COMPARE(shown.size(), 2);
    QCOMPARE(shown.last(), QString("La valeur doit être comprise entre 100 et 255"));
    QCOMPARE(sheet->Aspect()->WidthEdit()->text(), QString("100"));

    // Both fields now hold clamped values, so this OK closes the sheet with no third message and
    // stores 60 and 100.
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    SetFieldMessageHandler(nullptr);
    QVERIFY(!sheet->isVisible());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(GetSettingInt("parametres", "sauve", -1), 60);
    QCOMPARE(GetSettingInt("aspect", "pxLargeur", -1), 100);
  }

  void aPageWithAFieldOutOfBoundsCannotBeLeft() {
    auto sheet = Sheet();
    // setText bypasses typing and focus, yet leaving the page is still refused while 75 is out of
    // bounds.
    sheet->Parametres()->CheckEdit()->setText("75");
    QVERIFY(!sheet->SetActivePage(COptionsDlg::kAspect));
    QCOMPARE(sheet->ActiveIndex(), int(COptionsDlg::kParametres));
    sheet->Parametres()->CheckEdit()->setText("0");
    QVERIFY(sheet->SetActivePage(COptionsDlg::kAspect));
    sheet->Aspect()->WidthEdit()->setText("99");
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    QVERIFY(sheet->isVisible());
    QCOMPARE(sheet->ActiveIndex(), int(COptionsDlg::kAspect));
  }

  // Each row gives a change to make on the Aspect page, whether the restart message is expected,
  // and the width, language and toolbar values stored after OK.
  void aspectChangesAndTheRestartMessage_data() {
    QTest::addColumn<std::function<void(CAspectPage*)>>("change");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<int>("tbGraphic");
    using F = std::function<void(CAspectPage*)>;
    QTest::newRow("width only") << F([](CAspectPage* p) { Retype(p->WidthEdit(), "200"); }) << false << 200 << "" << 1;
    QTest::newRow("toolbar") << F([](CAspectPage* p) { QTest::keyClick(p->ToolbarCombo(), Qt::Key_Up); })
                             << true << 180 << "" << 0;
    // End picks the last language entry, Foo, so LangFoo.qm is stored.
    QTest::newRow("language") << F([](CAspectPage* p) { QTest::keyClick(p->LanguageCombo(), Qt::Key_End); })
                              << true << 180 << "LangFoo.qm" << 1;
    // Up then Down brings the toolbar back to 1. Apply is still enabled, but no restart message
    // comes, since the stored look is unchanged.
    QTest::newRow("there and back") << F([](CAspectPage* p) {
      QTest::keyClick(p->ToolbarCombo(), Qt::Key_Up);
      QTest::keyClick(p->ToolbarCombo(), Qt::Key_Down);
    }) << false << 180 << "" << 1;
  }
  void aspectChangesAndTheRestartMessage() {
    QFETCH(std::function<void(CAspectPage*)>, change);
    QFETCH(bool, restart);
    auto sheet = Sheet(COptionsDlg::kAspect);
    QSignalSpy redraws(sheet.get(), &COptionsDlg::redrawNeeded);
    change(sheet->Aspect());
    QVERIFY(sheet->ApplyButton()->isEnabled());
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    QCOMPARE(informed_, restart ? QStringList({"Le changement d'aspect prendra effet quand vous redémarrerez Tressil"})
                                : QStringList());
    // Every row, with or without a restart, asks for exactly one redraw.
    QCOMPARE(redraws.count(), 1);
    QTEST(int(DrawingValues().pxLargeur), "width");
    QTEST(GetSettingInt("aspect", "pxLargeur", 0), "width");
    QTEST(QString::fromStdString(GetSetting("aspect", "langue", "?")), "langue");
    QTEST(GetSettingInt("aspect", "tbGraphic", -1), "tbGraphic");
  }

  void languagePacksOfTheTranslationsFolder() {
    SetSetting("aspect", "langue", "LangFoo.qm");
    auto sheet = Sheet(COptionsDlg::kAspect);
    QComboBox* list = sheet->Aspect()->LanguageCombo();
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    // Only the two Lang*.qm files are listed, after Français, as Bar then Foo; Other.qm and the
    // folder LangDir.qm are left out.
    QCOMPARE(items, QStringList({"Français", "Bar", "Foo"}));
    QCOMPARE(list->currentText(), QString("Foo"));
    // "Français" stores an empty text.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(GetSetting("aspect", "langue", "?")), QString());
  }

  void colourDefaultsReachThePlanningAtOnce() {
    // Colours other than the defaults, then "Valeurs par défaut" on the page and OK.
    SetSettingInt("couleurs", "colAttente", 0x00112233);
    DrawingValues().Load();
    QCOMPARE(DrawingValues().colAttente, 0x00112233u);
    Frame()->show();
    QVERIFY(Frame()->Document().ReadPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));
    Frame()->InitialUpdate();
    PaintCounter counter;
    Frame()->View()->viewport()->installEventFilter(&counter);
    QVERIFY(HasColour(Frame()->View()->viewport()->grab().toImage(), ToQColor(0x00112233)));

    bool seen = false;
    OnModal<COptionsDlg>([&](COptionsDlg* sheet) {
      seen = true;
      // The sheet opened by the command starts on page 0.
      QCOMPARE(sheet->ActiveIndex(), 0);
      QVERIFY(sheet->SetActivePage(COptionsDlg::kCouleurs));
      sheet->Couleurs()->RestoreDefaults();
      // The wait lets pending paints finish, so the counter reset below only sees paints caused by
      // Apply.
      QTest::qWait(50);
      counter.paints = 0;
      sheet->Apply();
      // Drawn again while the sheet is still open.
      QTRY_VERIFY(counter.paints > 0);
      QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    });
    Frame()->Action(ID_OPTIONS)->trigger();
    QVERIFY(seen);
    // 13828050 is 0xD2FFD2, whose bytes 210, 255, 210 are the colour then found in the view's
    // image.
    QCOMPARE(DrawingValues().colAttente, 13828050u);
    QCOMPARE(GetSettingInt("couleurs", "colAttente", 0), 13828050);
    const QImage image = Frame()->View()->viewport()->grab().toImage();
    QVERIFY(HasColour(image, QColor(210, 255, 210)));
    QVERIFY(!HasColour(image, ToQColor(0x00112233)));
    Frame()->View()->viewport()->removeEventFilter(&counter);
    Frame()->hide();
  }

  void theViewTakesTheStoredIntervalsWhenTheSheetCloses() {
    // Opens the sheet through the command; the sheet's parent is the view. The helper types a
    // number of autosave minutes, then closes with OK or Cancel.
    auto run = [&](const QString& sauve, bool ok) {
      OnModal<COptionsDlg>([&](COptionsDlg* sheet) {
        QCOMPARE(sheet->parentWidget(), Frame()->View());
        Retype(sheet->Parametres()->AutosaveEdit(), sauve);
        QTest::mouseClick(ok ? sheet->OkButton() : sheet->CancelButton(), Qt::LeftButton);
      });
      Frame()->Action(ID_OPTIONS)->trigger();
    };
    run("2", true);
    QCOMPARE(GetSettingInt("parametres", "sauve", -1), 2);
    QCOMPARE(Frame()->View()->AutosaveMinutes(), 2);
    // 2 minutes gives a running timer of 2 × 60000 = 120000 ms.
    QCOMPARE(Frame()->View()->AutosaveTimer().interval(), 2 * 60000);
    QVERIFY(Frame()->View()->AutosaveTimer().isActive());
    // Cancel: neither the setting nor the running timer changes.
    run("9", false);
    QCOMPARE(GetSettingInt("parametres", "sauve", -1), 2);
    QCOMPARE(Frame()->View()->AutosaveMinutes(), 2);
    QCOMPARE(Frame()->View()->AutosaveTimer().interval(), 2 * 60000);
  }

  void theMailCommandOpensTheSheetOnMessagerie() {
    // With no default account, no server and no sender, the mail command cannot send and opens the
    // sheet on Messagerie instead.
    SetDefaultMailAccount("", "");
    SetSetting("messagerie", "serveur", "");
    SetSetting("messagerie", "expediteur", "");
    QVERIFY(Frame()->Document().ReadPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_SEND_MAIL)->isEnabled());
    int opened = 0;
    OnModal<COptionsDlg>([&](COptionsDlg* sheet) {
      ++opened;
      QCOMPARE(sheet->ActiveIndex(), int(COptionsDlg::kMessagerie));
      QVERIFY(sheet->Messagerie()->ServerEdit()->text().isEmpty());
      QCOMPARE(sheet->Messagerie()->RecipientEdit()->text(), QString("juge@ligue.fr"));
      QTest::mouseClick(sheet->CancelButton(), Qt::LeftButton);
    });
    Frame()->Action(ID_SEND_MAIL)->trigger();
    QCOMPARE(opened, 1);
    // After Cancel, the first line of the message list ends with string 149.
    QVERIFY(Frame()->Messages()->LineText(0).endsWith(Str(149)));

    // A server shown from the defaults found at start-up is stored when the page is saved.
    SetDefaultMailAccount("smtp.defaut.fr", "moi@defaut.fr");
    auto sheet = Sheet(COptionsDlg::kMessagerie);
    QCOMPARE(sheet->Messagerie()->ServerEdit()->text(), QString("smtp.defaut.fr"));
    QCOMPARE(sheet->Messagerie()->SenderEdit()->text(), QString("moi@defaut.fr"));
    Retype(sheet->Messagerie()->RecipientEdit(), "arbitre@ligue.fr");
    QTest::mouseClick(sheet->OkButton(), Qt::LeftButton);
    // The server and sender were never typed; they came from the start-up defaults and were stored
    // all the same.
    const MailSettings stored = MailSettings::Load();
    QCOMPARE(QString::fromStdString(stored.serveur), QString("smtp.defaut.fr"));
    QCOMPARE(QString::fromStdString(stored.expediteur), QString("moi@defaut.fr"));
    QCOMPARE(QString::fromStdString(stored.destinataire), QString("arbitre@ligue.fr"));
    SetDefaultMailAccount("", "");
  }

  // With btnGraphic at 1, the buttons carry icons and resource-string tooltips. The Couleurs
  // page's defaults button uses string 200, the other pages' use 201.
  void graphicButtonsWhenTheLookSaysSo() {
    SetSetting("aspect", "btnGraphic", "1");
    auto sheet = Sheet();
    ShowEveryPage(*sheet);
    QCOMPARE(sheet->Parametres()->DefaultsButton()->IconId(), 197);
    QCOMPARE(sheet->Parametres()->DefaultsButton()->toolTip(), Str(201));
    QCOMPARE(sheet->Parametres()->BrowseButton()->IconId(), 194);
    QCOMPARE(sheet->Parametres()->BrowseButton()->toolTip(), Str(202));
    QCOMPARE(sheet->Couleurs()->DefaultsButton()->toolTip(), Str(200));
    QCOMPARE(sheet->Aspect()->DefaultsButton()->toolTip(), Str(201));
    QCOMPARE(sheet->OkButton()->IconId(), 201);
  }
};

// Creates the application and runs each private slot in turn. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
