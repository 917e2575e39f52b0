// The dialog controls as the desk sees and uses them: the web link, graphic buttons,
// the header banner and tabbed sheets whose pages can refuse to be left.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "controls/DeskStyle.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/Icons.h"
#include "controls/LinkStatic.h"
#include "controls/PropertySheet.h"
#include "document/Settings.h"

using namespace tressil;

namespace {

// Text of the next modal box, which is then closed.
class ModalCatcher : public QObject {
 public:
  // Text and icon of the box last caught.
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The poll is queued with a zero delay so it runs inside the modal loop of the call that follows
  // Arm.
  void Arm() {
    text.clear();
    QTimer::singleShot(0, this, [this] { Poll(); });
  }

 private:
  // Polls every 10 ms until a message box is the active modal widget, records it and closes it
  // with OK.
  void Poll() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      icon = box->icon();
      box->done(QMessageBox::Ok);
      return;
    }
    QTimer::singleShot(10, this, [this] { Poll(); });
  }
};

// Sum of the three channel differences. Example: (0, 0, 238) against (20, 10, 230) gives 20 + 10 +
// 8 = 38, within the default 40.
bool Near(QColor a, QColor b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of the image close to the colour.
int CountNear(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Near(image.pixelColor(x, y), colour);
  return n;
}

// A row where most of the text's width is drawn in the colour: an underline.
bool HasUnderline(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    int n = 0;
    // A looser tolerance of 90 counts the anti-aliased pixels of a thin line.
    for (int x = 0; x < image.width(); ++x) n += Near(image.pixelColor(x, y), colour, 90);
    // At least three quarters of the width must match: 150 pixels of an image 200 wide.
    if (n >= image.width() * 3 / 4) return true;
  }
  return false;
}

// allowLeave and applyOk set the page's answers; the counters record how often the sheet asked,
// activated, applied or cancelled.
class Page : public CSafePropertyPage {
 public:
  using CSafePropertyPage::CSafePropertyPage;
  bool allowLeave = true;
  bool applyOk = true;
  int leaveAsked = 0, activated = 0, applied = 0, cancelled = 0;
  bool CanLeave() override {
    ++leaveAsked;
    return allowLeave;
  }
  void OnSetActive() override { ++activated; }
  bool OnApply() override {
    ++applied;
    return applyOk;
  }
  void OnCancel() override { ++cancelled; }
};

}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

  QPoint pointer_;

  // The link reads the pointer from pointer_, so a test moves the pointer for it without a real
  // mouse.
  CLinkStatic* NewLink(QWidget* parent, const QString& text) {
    auto* link = new CLinkStatic(text, parent);
    link->move(20, 20);
    link->SetPointerSource([this] { return pointer_; });
    return link;
  }

 private Q_SLOTS:
  // Runs before every test, so a setting written by one test does not reach the next.
  void init() { Settings().ClearSettings(); }

  // --- CLinkStatic ------------------------------------------------------------------

  void linkUnderlinedWhileHoveredAndNotAfterLeaving() {
    QWidget window;
    window.resize(300, 100);
    CLinkStatic* link = NewLink(&window, "https://tressil.org");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // At rest the link is drawn in its plain colour, with no underline.
    QImage rest = link->grab().toImage();
    QVERIFY(CountNear(rest, QColor(0, 0, 238)) > 0);
    QVERIFY(!HasUnderline(rest, QColor(0, 0, 238)));

    // pointer_ is set to the same place as the mouse move, so the link's own reading agrees with
    // the event.
    pointer_ = link->mapToGlobal(link->rect().center());
    QTest::mouseMove(link, link->rect().center());
    QTRY_VERIFY(link->IsHovering());
    QImage hovered = link->grab().toImage();
    QVERIFY(HasUnderline(hovered, QColor(255, 0, 0)));
    // While hovered the plain colour is gone and a red underline is drawn.
    QCOMPARE(CountNear(hovered, QColor(0, 0, 238)), 0);
    QCOMPARE(link->HoverTimerInterval(), 100);

    // The pointer stays: several ticks later it is still a hovered link.
    QTest::qWait(350);
    QVERIFY(link->IsHovering());
    QVERIFY(link->IsUnderlined());

    // The pointer leaves without the control being told: the next tick sees it.
    pointer_ = link->mapToGlobal(QPoint(link->width() + 40, link->height() + 40));
    // Waits up to a second for a timer tick to notice the pointer has left.
    QTRY_VERIFY_WITH_TIMEOUT(!link->IsUnderlined(), 1000);
    QVERIFY(!link->IsHovering());
    QVERIFY(!link->HoverTimerActive());
    QImage after = link->grab().toImage();
    // The underline goes and the plain colour comes back.
    QVERIFY(!HasUnderline(after, QColor(0, 0, 238)));
    QVERIFY(CountNear(after, QColor(0, 0, 238)) > 0);
  }

  void linkTurnsVisitedAfterASuccessfulClick() {
    QWidget window;
    window.resize(300, 100);
    CLinkStatic* link = NewLink(&window, "Site de Tressil");
    // With an address set, the tooltip shows the address rather than the text.
    link->SetURL("https://tressil.org/aide");
    QStringList opened;
    // The opener records each address and reports success, so no real browser is started.
    link->SetOpener([&](const QString& address) {
      opened << address;
      return CLinkStatic::OpenResult::Ok();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(link->toolTip(), QString("https://tressil.org/aide"));

    pointer_ = link->mapToGlobal(link->rect().center());
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(opened, QStringList{"https://tressil.org/aide"});
    // A successful click marks the link visited and ends the hover.
    QVERIFY(link->IsVisited());
    QVERIFY(!link->IsHovering());
    const QImage visited = link->grab().toImage();
    // Visited links are drawn in the visited colour, with none of the plain one.
    QVERIFY(CountNear(visited, QColor(85, 26, 139)) > 0);
    QCOMPARE(CountNear(visited, QColor(0, 0, 238)), 0);

    // Over it again: the hover colour wins; away again: visited.
    QTest::mouseMove(link, link->rect().center() + QPoint(1, 0));
    QTRY_VERIFY(link->IsHovering());
    QCOMPARE(link->CurrentColour(), QColor(255, 0, 0));
    pointer_ = QPoint(-500, -500);
    QTRY_VERIFY_WITH_TIMEOUT(!link->IsHovering(), 1000);
    QCOMPARE(link->CurrentColour(), QColor(85, 26, 139));
  }

  void linkWithoutAddressOpensItsOwnText() {
    // Without SetURL, both the tooltip and the address opened are the link's own text.
    CLinkStatic link("www.example.org");
    QString opened;
    link.SetOpener([&](const QString& address) {
      opened = address;
      return CLinkStatic::OpenResult::Ok();
    });
    QVERIFY(link.Open());
    QCOMPARE(opened, QString("www.example.org"));
    QCOMPARE(link.toolTip(), QString("www.example.org"));
  }

  void linkFailureShowsTheWarningForTheCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // Each listed code has its own reason; codes not listed, negative ones included, fall back to
    // "Erreur inconnue" with the number in parentheses.
    QTest::newRow("0") << 0 << QString("Manque de ressources.");
    QTest::newRow("2") << 2 << QString::fromUtf8("Fichier non trouvé.");
    QTest::newRow("5") << 5 << QString::fromUtf8("Accès au fichier refusé.");
    QTest::newRow("29") << 29 << QString::fromUtf8("La transaction DDE a échouée.");
    QTest::newRow("31") << 31 << QString::fromUtf8("Pas d'application associée à l'extension.");
    QTest::newRow("32") << 32 << QString::fromUtf8("Bibliothèque DDE non trouvée.");
    QTest::newRow("40 unlisted") << 40 << QString("Erreur inconnue (40).");
    QTest::newRow("-7 unlisted") << -7 << QString("Erreur inconnue (-7).");
  }

  void linkFailureShowsTheWarningForTheCode() {
    QFETCH(int, code);
    QFETCH(QString, reason);
    QWidget window;
    CLinkStatic* link = NewLink(&window, "https://tressil.org");
    // The lambda copies code, so the opener fails with that row's code.
    link->SetOpener([code](const QString&) { return CLinkStatic::OpenResult::Failed(code); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalCatcher box;
    // Armed before the click, since the click stays in the warning's modal loop until the catcher
    // closes it.
    box.Arm();
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    // The message is the fixed lead-in, a blank line, then the reason.
    QCOMPARE(box.text, QString::fromUtf8("Impossible d'ouvrir le lien:") + "\n\n" + reason);
    QCOMPARE(box.icon, QMessageBox::Warning);
    // A failed open does not mark the link visited.
    QVERIFY(!link->IsVisited());
  }

  void desktopOpenerReportsAMissingFile() {
    QTemporaryDir tmp;
    // A missing file and an address of blanks both come back unopened with code 2.
    for (const QString& address : {tmp.path() + "/absent.html", QString("   ")}) {
      const CLinkStatic::OpenResult result = CLinkStatic::DesktopOpener(address);
      QVERIFY(!result.opened);
      QCOMPARE(result.code, 2);
    }
  }

  // --- Icons -------------------------------------------------------------------------

  void everyIconOfTheProgramIsDrawn() {
    const QList<int> ids = {128, 129, 133, 138, 143, 156, 167, 183, 189, 194, 195, 197, 200, 201, 204,
                            205, 207, 208, 209, 210, 211, 223, 232, 235, 236, 255, 273, 274, 275, 279,
                            32771, 32772, 32773, 32779, 32780, 32781, 32784, 32790, 32791, 32799,
                            32802, 32804, 32807, 32808, 32809, 32810, 32812, 32815, 32817, 32818,
                            57601, 57603, 57606, 57607, 57609, 57664, 57665};
    // Each icon drawn at 16x16 must have more than 20 of its 256 pixels with alpha above 128.
    for (int id : ids) {
      const QImage image = TressilOwnIcon(id).pixmap(16, 16).toImage();
      int opaque = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
      QVERIFY2(opaque > 20, qPrintable(QString("icon %1").arg(id)));
    }
    // An id the program does not know gives a null icon from both lookups.
    QVERIFY(TressilOwnIcon(4242).isNull());
    QVERIFY(TressilIcon(4242).isNull());
  }

  // The desk's style hands out the bars' "more" buttons' icons to be made when drawn; they
  // draw what the platform's style draws, as does every other standard icon.
  void deskStyleDrawsThePlatformsStandardIcons() {
    // Each icon must match the base style's, whether null or not, pixel for pixel at 8, 16 and 32
    // pixels.
    CDeskStyle style;
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
      const QIcon mine = style.standardIcon(icon);
      const QIcon theirs = style.baseStyle()->standardIcon(icon);
      QCOMPARE(mine.isNull(), theirs.isNull());
      for (int size : {8, 16, 32})
        QCOMPARE(mine.pixmap(size).toImage(), theirs.pixmap(size).toImage());
    }
  }

  void themeIconWinsForStandardCommands() {
    QTemporaryDir tmp;
    // Builds a minimal icon theme in the temporary folder: an index with one fixed 16 pixel folder
    // and a solid red document-save image.
    QDir(tmp.path()).mkpath("essai/16x16/actions");
    QFile index(tmp.path() + "/essai/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=essai\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(tmp.path() + "/essai/16x16/actions/document-save.png"));
    // The previous theme and search paths are kept to be restored at the end.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({tmp.path()});
    QIcon::setThemeName("essai");

    QCOMPARE(ThemeIconName(57603), QString("document-save"));
    const QImage save = TressilIcon(57603).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    // The theme's red image is used, not the program's own drawing.
    QCOMPARE(save.pixelColor(8, 8), QColor(Qt::red));
    // A standard name the theme lacks, and a command without one: our own drawing.
    const QImage print = TressilIcon(57607).pixmap(16, 16).toImage();
    QCOMPARE(print, TressilOwnIcon(57607).pixmap(16, 16).toImage());
    const QImage arrived = TressilIcon(32772).pixmap(16, 16).toImage();
    QCOMPARE(arrived, TressilOwnIcon(32772).pixmap(16, 16).toImage());

    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
  }

  // --- CGraphicButton ---------------------------------------------------------------

  void flatButtonShowsAnEdgeOnlyUnderThePointer() {
    QWidget window;
    auto* button = new CGraphicButton("&Ajouter", &window);
    button->SetIcon(207);
    button->resize(120, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Wherever the pointer was when the window appeared, it is not over the button now.
    QEvent leave(QEvent::Leave);
    // The Leave event is sent straight to the button, with no real pointer involved.
    QApplication::sendEvent(button, &leave);
    const QImage rest = button->grab().toImage();
    // A synthetic Enter event at (5, 5) in the button's coordinates.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    QVERIFY(button->IsHovered());
    const QImage hovered = button->grab().toImage();
    // Hovering must change the picture, and leaving must bring back the exact picture at rest.
    QVERIFY(rest != hovered);
    QApplication::sendEvent(button, &leave);
    QVERIFY(!button->IsHovered());
    QCOMPARE(button->grab().toImage(), rest);
    // The plain look does not react to the pointer.
    button->SetFlat(false);
    QApplication::sendEvent(button, &enter);
    // Once the button is no longer flat it does not enter the hovered state.
    QVERIFY(!button->IsHovered());
  }


  void disabledGraphicButtonPassesTheFocusOn() {
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* button = new CGraphicButton("&Supprimer", &dialog);
    auto* skipped = new QLineEdit(&dialog);
    auto* next = new QLineEdit(&dialog);
    // The disabled edit must be passed over by the focus.
    skipped->setEnabled(false);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(button),
                       static_cast<QWidget*>(skipped), static_cast<QWidget*>(next)})
      layout->addWidget(w);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // Wherever the focus was, it goes to the enabled control after the button.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // The test expects the focus on next, past the disabled edit, although the first edit held it.
    button->setEnabled(false);
    QTRY_VERIFY(next->hasFocus());

  }

  void buttonDisabledWithItsGroupKeepsTheFocusWhereItIs() {
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* group = new QWidget(&dialog);
    auto* button = new CGraphicButton("&Ajouter", group);
    auto* after = new QLineEdit(&dialog);
    (new QVBoxLayout(group))->addWidget(button);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(group);
    layout->addWidget(after);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    group->setEnabled(false);
    QVERIFY(!button->isEnabled());
    // The short wait lets any queued focus change happen before the focus is checked.
    QTest::qWait(20);
    QVERIFY(edit->hasFocus());
  }

  void lastGraphicButtonGivesTheFocusToTheDialog() {
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    auto* button = new CGraphicButton("&Fermer", &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(button);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // With the edit disabled, no enabled control follows the button, so the focus is expected on
    // the dialog itself.
    edit->setEnabled(false);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    button->setEnabled(false);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&dialog));
  }

  void checkBoxButtonTogglesAtEachClick() {
    QWidget window;
    auto* button = new CGraphicButton("Son", &window);
    button->SetCheckBox(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each click flips the checked state.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isChecked());
  }

  void graphicLookFollowsTheSetting_data() {
    QTest::addColumn<QString>("btnGraphic");
    QTest::addColumn<bool>("graphic");
    // Only "1" gives the graphic look; "0", "2" and a missing value all give the plain one.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("missing") << QString() << false;
  }

  void graphicLookFollowsTheSetting() {
    QFETCH(QString, btnGraphic);
    QFETCH(bool, graphic);
    // The missing row writes nothing and relies on init having cleared the settings.
    if (!btnGraphic.isNull()) SetSetting("aspect", "btnGraphic", btnGraphic.toStdString());
    QWidget window;
    auto* own = new CGraphicButton("&Valider", &window);
    auto* plain = new QPushButton("&Annuler", &window);
    // Size hint before the look is applied, for the growth checked below.
    const QSize before = own->sizeHint();
    // The return value says whether the graphic look was applied; both a graphic button and a
    // plain push button get icons and tooltips.
    QCOMPARE(ApplyGraphicLook({{own, 201, 193, {}, 3, 2}, {plain, 200, 195}}), graphic);
    QCOMPARE(!own->icon().isNull(), graphic);
    QCOMPARE(own->isFlat(), graphic);
    QCOMPARE(own->toolTip(), graphic ? QString("Valider les modifications") : QString());
    QCOMPARE(!plain->icon().isNull(), graphic);
    QCOMPARE(plain->toolTip(), graphic ? QString("Annuler les modifications") : QString());
    if (graphic) {
      QVERIFY(own->sizeHint().width() >= before.width() + 6);
      QVERIFY(own->sizeHint().height() >= before.height() + 4);
    }
    // The text, mnemonic included, is left as it was.
    QCOMPARE(own->text(), QString("&Valider"));
  }

  // --- CHeaderBanner ----------------------------------------------------------------

  void bannerShowsIconTitleAndWrappedText() {
    CHeaderBanner banner;
    // Icon, title and text are set by numeric id; the title and text are then compared with their
    // French strings.
    banner.SetIcon(183);
    banner.SetTitle(207);
    banner.SetText(206);
    QCOMPARE(banner.Title(), QString::fromUtf8("Gérer les post-it"));
    QCOMPARE(banner.Text(), QString::fromUtf8("Noter un rappel et l'heure à laquelle il doit s'afficher"));
    // Sized to the height the banner needs at a width of 420.
    banner.resize(420, banner.heightForWidth(420));
    QImage image = banner.grab().toImage();
    // The Base colour of the palette stands for the blank background.
    const QColor white = banner.palette().color(QPalette::Base);

    // Icon at (5, 5), 32 pixels square.
    int iconInk = 0;
    for (int y = 5; y < 37; ++y)
      for (int x = 5; x < 37; ++x) iconInk += !Near(image.pixelColor(x, y), white, 10);
    QVERIFY(iconInk > 100);
    // Nothing drawn between the icon and the text column at x = 52.
    for (int y = 1; y < image.height() - 1; ++y)
      for (int x = 40; x < 50; ++x) QVERIFY2(Near(image.pixelColor(x, y), white, 10), "ink left of the text");
    // Title and text both start right of x = 52; the last line keeps the edge's shadow.
    int textInk = 0;
    for (int y = 0; y < image.height() - 1; ++y)
      for (int x = 52; x < image.width(); ++x) textInk += !Near(image.pixelColor(x, y), white, 10);
    QVERIFY(textInk > 50);
    // The bottom row is not blank at x = 200.
    QVERIFY(!Near(image.pixelColor(200, image.height() - 1), white, 10));

    // A narrow band wraps the description onto more lines.
    QVERIFY(banner.heightForWidth(150) > banner.heightForWidth(600));

    // With id 0 the banner has no icon and the icon's square is left blank.
    banner.SetIcon(0);
    QVERIFY(!banner.HasIcon());
    image = banner.grab().toImage();
    for (int y = 5; y < 37; ++y)
      for (int x = 5; x < 37; ++x) QVERIFY(Near(image.pixelColor(x, y), white, 10));
  }

  // --- CGraphicPropertySheet and CSafePropertyPage -------------------------------------

  void sheetButtonsReadTheStringTable_data() {
    QTest::addColumn<QString>("btnGraphic");
    QTest::addColumn<int>("flags");
    QTest::newRow("plain") << "0" << 0;
    QTest::newRow("graphic") << "1" << 0;
    QTest::newRow("graphic without Apply") << "1" << int(CGraphicPropertySheet::NoApplyButton);
  }

  void sheetButtonsReadTheStringTable() {
    QFETCH(QString, btnGraphic);
    QFETCH(int, flags);
    SetSetting("aspect", "btnGraphic", btnGraphic.toStdString());
    const bool graphic = btnGraphic == "1";
    // Built from a numeric id, with no parent, opening page 0 and the row's flags; the title and
    // the button labels come from the strings.
    CGraphicPropertySheet sheet(150, nullptr, 0, flags);
    sheet.AddPage(new Page("Paramètres"));
    sheet.show();
    QCOMPARE(sheet.windowTitle(), QString("Options de Tressil"));
    QCOMPARE(sheet.OkButton()->text(), QString("OK"));
    QCOMPARE(sheet.CancelButton()->text(), QString("Annuler"));
    QCOMPARE(sheet.ApplyButton()->text(), QString("Appliquer"));
    // Apply shows only when NoApplyButton is not set.
    QCOMPARE(sheet.ApplyButton()->isVisible(), flags == 0);
    // In the plain look the buttons carry no icon id, 0.
    QCOMPARE(sheet.OkButton()->IconId(), graphic ? 201 : 0);
    QCOMPARE(sheet.CancelButton()->IconId(), graphic ? 200 : 0);
    QCOMPARE(sheet.ApplyButton()->IconId(), graphic ? 223 : 0);
    QCOMPARE(sheet.OkButton()->toolTip(), graphic ? QString("Valider les modifications") : QString());
    QCOMPARE(sheet.CancelButton()->toolTip(), graphic ? QString("Annuler les modifications") : QString());
    QCOMPARE(sheet.ApplyButton()->toolTip(), graphic ? QString("Appliquer les modifications") : QString());
  }

  void pageThatRefusesKeepsTheTabAndTheSheetOpen() {
    CGraphicPropertySheet sheet("Fiche joueur");
    auto* first = new Page("HOMME");
    auto* second = new Page("Borg");
    auto* never = new Page("Noah");
    sheet.AddPage(first);
    sheet.AddPage(second);
    sheet.AddPage(never);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QCOMPARE(sheet.ActiveIndex(), 0);
    // Showing the sheet activates its first page once.
    QCOMPARE(first->activated, 1);

    // A tab click is refused while the page says no.
    first->allowLeave = false;
    QTabBar* bar = sheet.Tabs()->tabBar();
    // A click on the second tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(sheet.Tabs()->currentIndex(), 0);
    QCOMPARE(sheet.ActiveIndex(), 0);
    // The refusal comes from a single call to CanLeave.
    QCOMPARE(first->leaveAsked, 1);
    QCOMPARE(second->activated, 0);

    // OK too: the sheet stays open and nothing is applied.
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QVERIFY(sheet.isVisible());
    QCOMPARE(first->applied, 0);

    // Once the page agrees, the tab changes.
    first->allowLeave = true;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(sheet.Tabs()->currentIndex(), 1);
    QCOMPARE(second->activated, 1);

    // Cancel always closes, even on a page that refuses to be left.
    second->allowLeave = false;
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
    // Every page gets OnCancel, the one never shown included.
    QCOMPARE(first->cancelled + second->cancelled + never->cancelled, 3);
    QCOMPARE(first->applied + second->applied + never->applied, 0);
  }

  void okAppliesTheShownPagesOnly() {
    // The third argument opens the sheet on its second page.
    CGraphicPropertySheet sheet("Options de Tressil", nullptr, 1);
    auto* first = new Page("Paramètres");
    auto* second = new Page("Couleurs");
    auto* third = new Page("Aspect");
    sheet.AddPage(first);
    sheet.AddPage(second);
    sheet.AddPage(third);
    sheet.show();
    QCOMPARE(sheet.ActiveIndex(), 1);  // the sheet opens on the page asked for
    // SetActivePage reports success when the page may change.
    QVERIFY(sheet.SetActivePage(2));
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // The page never shown is not applied; each page shown is applied once, and OK asks the active
    // page to be left once.
    QCOMPARE(first->applied, 0);
    QCOMPARE(second->applied, 1);
    QCOMPARE(third->applied, 1);
    QCOMPARE(third->leaveAsked, 1);
  }

  void applyWaitsForAChangeAndAPageCanRefuseIt() {
    CGraphicPropertySheet sheet("Options de Tressil");
    auto* page = new Page("Paramètres");
    sheet.AddPage(page);
    QSignalSpy applied(&sheet, &CGraphicPropertySheet::applied);
    sheet.show();
    // Apply stays disabled until a page reports a change.
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    page->SetModified();
    QVERIFY(sheet.ApplyButton()->isEnabled());

    // When OnApply fails no applied signal is sent and Apply stays enabled.
    page->applyOk = false;
    QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
    QCOMPARE(applied.count(), 0);
    QVERIFY(sheet.ApplyButton()->isEnabled());

    page->applyOk = true;
    QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
    QCOMPARE(applied.count(), 1);
    // A successful apply disables Apply again and keeps the sheet open.
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    QVERIFY(sheet.isVisible());
  }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
