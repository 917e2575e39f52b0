// Every window of the program in every language shows its texts whole: no label, button,
// check box, radio button, group title, tab or banner title cut or elided. German runs
// about a third longer than French, so the layouts must size to their content. A picture
// of each window in each language is written to <build>/screenshots for review.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "Version.h"
#include "app/AboutDlg.h"
#include "app/HelpWindow.h"
#include "app/MessageList.h"
#include "comm/OpenOldDlg.h"
#include "comm/SendMailDlg.h"
#include "comm/TransferDlg.h"
#include "controls/HeaderBanner.h"
#include "controls/QtStrings.h"
#include "controls/PropertySheet.h"
#include "dialogs/JoueursDlg.h"
#include "dialogs/NotificationDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PostItDlg.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "platform/Volumes.h"
#include "view/MatchDlg.h"

#include "GuiTestUtil.h"
#include "RecordedQuestions.h"

using namespace tressil;

namespace {

const char* const kQmFolder = TRESSIL_BINARY_DIR "/src/translations";
const char* const kShots = TRESSIL_BINARY_DIR "/screenshots";

QString Plain(QString text) { return text.remove('&'); }

// The rectangle of w that its ancestors up to top leave visible, in w's coordinates; a
// scrolled area shows part of its content by design, so the climb stops there.
QRect VisiblePart(QWidget* w, QWidget* top) {
  // Starts from w's own rectangle and, at each step up, intersects it with the parent's rectangle
  // shifted into w's coordinates by the summed positions. Example: w is 60 wide at x = 10 in a
  // parent 50 wide; the parent's rectangle becomes x -10..39, and the intersection leaves x 0..39,
  // 40 pixels.
  QRect visible = w->rect();
  QPoint offset(0, 0);
  // The climb includes top's own rectangle, since the last step's parent is top, but nothing above
  // it; it also ends at a widget without a parent.
  for (QWidget* child = w; child != top && child->parentWidget(); child = child->parentWidget()) {
    QWidget* parent = child->parentWidget();
    // Stops before the scroll area's clipping is counted, so content partly scrolled away is not
    // reported.
    if (qobject_cast<QAbstractScrollArea*>(parent)) break;
    offset += child->pos();
    visible &= parent->rect().translated(-offset);
  }
  return visible;
}

// What of one control is not shown: "" when its whole text is.
QString Cut(QWidget* w, QWidget* top) {
  // Each handled kind sets the text and the size it needs; any other widget returns "" at once.
  QSize need;
  QString text;
  if (auto* banner = qobject_cast<CHeaderBanner*>(w)) {
    // Its title is painted on one line, elided when the band is too narrow.
    text = banner->Title();
    // The width is the text column's offset, plus the title's advance in the title font, plus a 5
    // pixel margin; the height is what the banner asks for at its current width.
    need = QSize(CHeaderBanner::kTextX + QFontMetrics(banner->TitleFont()).horizontalAdvance(text) + 5,
                 banner->heightForWidth(banner->width()));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    // Rich text labels are skipped, as are empty ones.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return {};
    text = label->text();
    // A word-wrapped label can fit any width, so only the height it needs at its own width counts.
    need = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return {};
    text = button->text();
    need = button->sizeHint();
    if (qobject_cast<QPushButton*>(button)) {
      // The style widens a push button with text to 80 pixels: only the room its text and
      // icon take, with the button's margins, counts here.
      QStyle* style = button->style();
      // A non-null icon adds its width plus a 4 pixel gap.
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      // The smaller of the size hint and the measured room wins. Example: a text 30 wide, a margin
      // of 6 and frames of 2 give 40 against a hint of 80, so 40 is needed.
      need.setWidth(std::min(need.width(), button->fontMetrics().horizontalAdvance(Plain(text)) + icon +
                                               style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)));
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    if (group->title().isEmpty()) return {};
    text = group->title();
    need = group->minimumSizeHint();
  } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
    // Tabs are checked one by one and the first fault is returned; a tab bar never reaches the
    // size check below.
    for (int i = 0; i < tabs->count(); ++i) {
      const QRect r = tabs->tabRect(i);
      const int textWidth = tabs->fontMetrics().horizontalAdvance(Plain(tabs->tabText(i)));
      const int iconWidth = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width();
      if (r.width() < textWidth + iconWidth)
        return QString("tab \"%1\" %2 wide, needs %3").arg(Plain(tabs->tabText(i))).arg(r.width()).arg(textWidth + iconWidth);
      // A tab rectangle leaving the bar, as happens when tabs scroll, also counts as cut.
      if (!tabs->rect().contains(r))
        return QString("tab \"%1\" out of the tab bar").arg(Plain(tabs->tabText(i)));
    }
    return {};
  } else {
    return {};
  }
  // Too small in either dimension is a fault, before any clipping by the window is looked at.
  if (w->width() < need.width() || w->height() < need.height())
    return QString("\"%1\" is %2x%3, needs %4x%5")
        .arg(Plain(text)).arg(w->width()).arg(w->height()).arg(need.width()).arg(need.height());
  const QRect visible = VisiblePart(w, top);
  if (visible.size() != w->size())
    return QString("\"%1\" is cut by its window to %2x%3 of %4x%5")
        .arg(Plain(text)).arg(visible.width()).arg(visible.height()).arg(w->width()).arg(w->height());
  return {};
}

// Class name, then the object name when one is set, to tell controls apart in the fault list.
QString Describe(QWidget* w) {
  QString name = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) name += " " + w->objectName();
  return name;
}

}  // namespace

class ClippingTest : public QObject {
  Q_OBJECT
  QString language_;
  // Faults are collected for the whole run of one language and reported together at its end, so
  // one cut text does not hide the others.
  QStringList faults_;

  // Checks every control top shows now, then writes its picture.
  void Check(const QString& window, QWidget* top, const QString& part = {}) {
    // Lets pending layout and resize events run, so sizes are measured as the window will show
    // them.
    QCoreApplication::processEvents();
    // All descendants, not only direct children.
    for (QWidget* w : top->findChildren<QWidget*>()) {
      // Controls hidden within top, such as a sheet's other pages, are skipped.
      if (!w->isVisibleTo(top)) continue;
      const QString cut = Cut(w, top);
      if (!cut.isEmpty())
        faults_ << QString("%1 / %2 / %3: %4").arg(language_, window, Describe(w), cut);
    }
    // Example: window "match sheet", part "2", language "de" gives "match sheet-2-de", then
    // "match_sheet-2-de.png" once every character other than letters, digits, '_' and '-' is
    // replaced.
    QString name = window + (part.isEmpty() ? QString() : "-" + part) + "-" + language_;
    name.replace(QRegularExpression("[^A-Za-z0-9_-]"), "_");
    QVERIFY(top->grab().save(QString(kShots) + "/" + name + ".png"));
  }

  // A dialog as it first shows; a property sheet page by page.
  void CheckDialog(const QString& window, QWidget* dialog) {
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // A property sheet is checked with each page made active in turn, numbered from 1 in the
    // picture's name.
    if (auto* sheet = qobject_cast<CGraphicPropertySheet*>(dialog)) {
      for (int i = 0; i < sheet->PageCount(); ++i) {
        QVERIFY(sheet->SetActivePage(i));
        Check(window, dialog, QString::number(i + 1));
      }
    } else {
      Check(window, dialog);
    }
    dialog->hide();
  }

 private Q_SLOTS:
  void initTestCase() {
    // Qt's test mode moves the standard locations away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // The screenshot folder must exist before Check saves into it.
    QVERIFY(QDir().mkpath(kShots));
  }

  void everyWindowShowsItsWholeTexts_data() {
    QTest::addColumn<QString>("pack");
    // French is the row without a pack; the test expects no pack to be loaded for it.
    QTest::newRow("fr") << "";
    QTest::newRow("en") << "LangEnglish.qm";
    QTest::newRow("it") << "LangItaliano.qm";
    QTest::newRow("de") << "LangDeutsch.qm";
  }

  void everyWindowShowsItsWholeTexts() {
    QFETCH(QString, pack);
    // The row's tag names the language in fault messages and picture names.
    language_ = QTest::currentDataTag();
    faults_.clear();
    // The temporary folder holds the settings file and the post-it file and serves as the transfer
    // volume.
    QTemporaryDir tmp;
    {
      QFile settings(tmp.path() + "/Tressil.xml");
      QVERIFY(settings.open(QIODevice::WriteOnly));
      // A minimal settings file whose langue element names the pack; the inner scope closes the
      // file before the program starts.
      settings.write("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<options version=\"1\">\r\n"
                     "<aspect>\r\n<langue>" + pack.toUtf8() + "</langue>\r\n</aspect>\r\n</options>\r\n");
    }
    CTressilApp::Options options = HiddenAppOptions(tmp.path());
    options.translationsDir = kQmFolder;
    RecordedQuestions questions;
    options.questions = &questions;
    auto app = StartApp(options);
    QVERIFY(app);
    // A pack must load exactly when one is named.
    QCOMPARE(app->LanguagePackLoaded(), !pack.isEmpty());
    CMainFrame* frame = app->MainFrame();
    CTressilDoc& doc = frame->Document();
    // The demo planning gives the windows content and the match search below its match.
    QVERIFY(doc.ImportPlanning(TRESSIL_RES "/demo/PLD-TSL.pgx"));

    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    Check("main window", frame);

    {
      CAboutDlg about(frame);
      CheckDialog("about", &about);
    }
    {
      COptionsDlg sheet(OptionsContext{tmp.path(), kQmFolder}, frame);
      // Messages from the options sheet are dropped.
      sheet.inform = [](const QString&) {};
      CheckDialog("options", &sheet);
    }
    {
      CPostItDlg postIts((tmp.path() + "/PostIt.xml").toStdString(), TRESSIL_PRODUCT_VERSION, frame);
      CheckDialog("post-it", &postIts);
    }
    {
      CNotificationDlg notification(frame);
      notification.ShowPostIts(QString::fromStdString(LoadString(IDS_POSTIT_TEXT)));
      CheckDialog("notification", &notification);
    }
    {
      COpenOldDlg openOld(doc, QString::fromStdString(doc.Paths().planningFolder), frame);
      CheckDialog("open old", &openOld);
    }
    {
      const CFolderVolumes volumes({tmp.path()});
      // The same dialog in both directions, told apart by its boolean argument, each with its own
      // banner text.
      CTransferDlg import(LoadQString(IDS_DISK_IMPORT_TITLE), true, volumes, frame);
      import.SetBannerText(LoadQString(IDS_DISK_IMPORT_TEXT));
      CheckDialog("transfer import", &import);
      CTransferDlg send(LoadQString(IDS_SEND_TIP), false, volumes, frame);
      send.SetBannerText(LoadQString(IDS_DISK_EXPORT_TEXT));
      CheckDialog("transfer export", &send);
    }
    {
      // The mail settings are written before the command runs.
      SetSetting("messagerie", "serveur", "127.0.0.1:9");
      SetSetting("messagerie", "expediteur", "desk@club.example");
      SetSetting("messagerie", "destinataire", "referee@club.example");
      CSendMailCommand command(frame, doc, frame->Messages()->Port());
      command.Run();
      // Run must have built a dialog.
      QVERIFY(command.Dialog());
      CheckDialog("send mail", command.Dialog());
    }
    {
      // The first match with two players, with their sheets.
      CMatch* match = nullptr;
      // Takes the first match whose two player indices are both non-negative; the loop stops once
      // one is found.
      for (std::size_t i = 0; i < doc.matches.size() && !match; ++i)
        if (doc.matches[i].iJoueur1 >= 0 && doc.matches[i].iJoueur2 >= 0) match = &doc.matches[i];
      QVERIFY(match);
      CMatchDlg sheet(frame, doc, *match);
      CheckDialog("match sheet", &sheet);
      // The player sheet is opened for that match's first player.
      CJoueursDlg player(frame, doc, match->iJoueur1);
      CheckDialog("player sheet", &player);
    }
    {
      CHelpWindow help(TRESSIL_BINARY_DIR "/src/tressil.qhc");
      // The help collection must open before its contents are shown.
      QVERIFY(help.IsValid());
      help.ShowContents();
      CheckDialog("help", &help);
    }
    frame->hide();
    app->ExitInstance();
    faults_.removeDuplicates();  // a sheet's own controls are checked with each page
    // All faults go into one failure message, one per line.
    QVERIFY2(faults_.isEmpty(), qPrintable("\n" + faults_.join("\n")));
  }
};

QTEST_MAIN(ClippingTest)
#include "tst_clipping.moc"
