// The notification window of the post-its: where it stands at each step of its rise, that
// it never takes the keyboard, that it shows texts as they are, adds late texts, and opens
// again after being closed.
#include <QLabel>
#include <QWidget>
#include <QtTest>

#include "dialogs/NotificationDlg.h"

using namespace tressil;

class NotificationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void risesTenPixelsEveryTickUntilWhole_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("finalBottomGap");
    QTest::newRow("130 px ends flush") << 130 << 0;
    QTest::newRow("135 px ends 5 px higher") << 135 << 5;
  }
  void risesTenPixelsEveryTickUntilWhole() {
    QFETCH(int, height);
    QFETCH(int, finalBottomGap);
    QWidget owner;
    CNotificationDlg window(&owner);
    // A screen whose panel leaves 1000 x 740 at (100, 20).
    const QRect area(100, 20, 1000, 740);
    window.screenArea = [area] { return area; };
    window.SetMinimumWindowHeight(height);
    window.ShowPostIts("Appeler le juge-arbitre\n");
    QVERIFY(window.IsOpen());
    QCOMPARE(window.height(), height);
    QCOMPARE(window.SlideTimer().interval(), 100);
    QVERIFY(window.SlideTimer().isActive());
    QVERIFY(!window.isVisible());  // shown by the first tick

    QList<int> tops;
    for (int i = 0; i < 40 && window.SlideTimer().isActive(); ++i) {
      window.Tick();
      QVERIFY(window.isVisible());
      QCOMPARE(window.x(), 1100 - CNotificationDlg::kWidth);
      tops << window.y();
    }
    QVERIFY(!window.SlideTimer().isActive());
    QList<int> expected;
    for (int offset = height;; offset -= 10) {
      expected << 760 - height + offset;
      if (offset <= 0) break;
    }
    QCOMPARE(tops, expected);
    QCOMPARE(tops.first(), 760);  // starts wholly below the available area
    QCOMPARE(window.y() + window.height(), 760 - finalBottomGap);

    // A tick after the end changes nothing.
    window.Tick();
    QCOMPARE(window.y(), tops.last());
  }

  void aToolWindowAboveTheOthersThatLeavesTheKeyboard() {
    QWidget owner;
    CNotificationDlg window(&owner);
    QVERIFY(window.windowFlags() & Qt::Tool);
    QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(window.CloseLink()->text(), QString("Cliquer ici pour fermer"));
    QCOMPARE(window.CloseLink()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(window.CloseLink()->font().underline());
    QCOMPARE(window.parent(), &owner);  // goes with the view
  }

  void textsShownAsTheyAreAndAddedWhileOpen() {
    QWidget owner;
    CNotificationDlg window(&owner);
    window.screenArea = [] { return QRect(0, 0, 800, 600); };
    // Nothing due: a closed window stays closed.
    window.ShowPostIts(QString());
    QVERIFY(!window.IsOpen());

    window.ShowPostIts("<b>Balles</b> & eau\nDeux lignes\n");
    QVERIFY(window.IsOpen());
    QCOMPARE(window.TextLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(window.TextLabel()->text(), QString("<b>Balles</b> & eau\nDeux lignes"));
    while (window.SlideTimer().isActive()) window.Tick();
    const int bottom = window.y() + window.height();

    // A later check with nothing due leaves it as it is; one with texts adds them, and the
    // window stays at its place in the corner however tall it grows.
    window.ShowPostIts(QString());
    QCOMPARE(window.TextLabel()->text(), QString("<b>Balles</b> & eau\nDeux lignes"));
    window.SetMinimumWindowHeight(300);
    window.ShowPostIts("Court 3 libre\n");
    QCOMPARE(window.TextLabel()->text(), QString("<b>Balles</b> & eau\nDeux lignes\nCourt 3 libre"));
    QCOMPARE(window.height(), 300);
    QCOMPARE(window.y() + window.height(), bottom);
  }

  void closedByTheLinkOrAKeyAndOpenedAgain_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("link") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Enter") << 2;
    QTest::newRow("close box") << 3;
  }
  void closedByTheLinkOrAKeyAndOpenedAgain() {
    QFETCH(int, how);
    QWidget owner;
    CNotificationDlg window(&owner);
    window.screenArea = [] { return QRect(0, 0, 800, 600); };
    window.ShowPostIts("Premier\n");
    window.Tick();
    window.Tick();  // closed during the rise
    switch (how) {
      case 0: QTest::mouseClick(window.CloseLink(), Qt::LeftButton); break;
      case 1: QTest::keyClick(&window, Qt::Key_Escape); break;
      case 2: QTest::keyClick(&window, Qt::Key_Return); break;
      default: window.close(); break;
    }
    QVERIFY(!window.IsOpen());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.SlideTimer().isActive());

    window.ShowPostIts("Second\n");
    QVERIFY(window.IsOpen());
    QCOMPARE(window.TextLabel()->text(), QString("Second"));
    QCOMPARE(window.SlideOffset(), window.height());
    while (window.SlideTimer().isActive()) window.Tick();
    QCOMPARE(window.x() + window.width(), 800);
    QVERIFY(window.y() + window.height() <= 600);
  }
};

QTEST_MAIN(NotificationTest)
#include "tst_notification.moc"
