// The planning worked from the keyboard in the main window: the arrows through the grid,
// Tab among the players, Space, Enter, the context-menu keys, and the selection kept in
// sight.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

namespace {

std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom, float solde = 0) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = "Jean";
  j->solde = solde;
  return j;
}

// "Court N HH:MM" of a match, for the tables.
QString Where(const CMatch* m) {
  return m ? QString::fromStdString(m->boite.court + " " + m->boite.heure) : QString("none");
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilView* View() { return desk_.View(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  QString Status() { return Frame()->statusBar()->currentMessage(); }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(View(), Qt::Key(key), mods);
  }

  // Court 1: 09:00 (BORG, who owes money, against NOAH), 10:30, 12:00; Court 2: 09:00,
  // 11:00; Court 3: 14:00; `late` more on Court 1 every 90 minutes from 13:30.
  void NewDay(int late = 0) {
    desk_.ResetDay({"Court 1", "Court 2", "Court 3"});
    CTressilDoc& doc = Doc();
    doc.tournoi.type = "FFT";
    doc.joueurs.Append(Player(11, "BORG", 12.5f));
    doc.joueurs.Append(Player(12, "NOAH"));
    std::vector<std::pair<std::string, std::string>> boxes = {
        {"09:00", "Court 1"}, {"10:30", "Court 1"}, {"12:00", "Court 1"},
        {"09:00", "Court 2"}, {"11:00", "Court 2"}, {"14:00", "Court 3"}};
    for (int i = 0; i < late; ++i) {
      const int t = 13 * 60 + 30 + 90 * i;
      boxes.push_back({QString::asprintf("%02d:%02d", t / 60, t % 60).toStdString(), "Court 1"});
    }
    for (const auto& [heure, court] : boxes) {
      const bool first = heure == "09:00" && court == "Court 1";
      auto m = NewMatch(doc.matches, heure, court, first ? 11 : -1, first ? 12 : -1);
      desk_.Place(std::move(m));
    }
    desk_.ShowDay();
    View()->setFocus();
  }
  CMatch* Find(const std::string& court, const std::string& heure) {
    for (const auto& m : Doc().matches)
      if (m->boite.court == court && m->boite.heure == heure) return m.get();
    return nullptr;
  }
  // The box is wholly inside the viewport.
  bool InSight(const CMatch& m) {
    const QRect box = View()->BoxRect(m).translated(-View()->ScrollPosition());
    return View()->viewport()->rect().contains(box);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(desk_.Start(true));
  }
  void cleanupTestCase() {
    desk_.Stop();
  }
  void cleanup() {
    View()->openPlayerSheet = nullptr;
    View()->openMatchSheet = nullptr;
  }

  // First: nothing in the test has touched the focus yet.
  void theGridHasTheFocusFromTheStart() {
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(View()));
  }

  void arrowsMoveThroughTheGrid() {
    NewDay();
    QCOMPARE(View()->focusPolicy(), Qt::StrongFocus);
    QVERIFY(View()->hasFocus());
    QCOMPARE(View()->CurrentMatch(), nullptr);
    struct Move {
      int key;
      const char* to;
    };
    const Move moves[] = {
        {Qt::Key_Down, "Court 1 09:00"},   // nothing current: the first box
        {Qt::Key_Down, "Court 1 10:30"},   {Qt::Key_Down, "Court 1 12:00"},
        {Qt::Key_Down, "Court 1 12:00"},   // the last stays
        {Qt::Key_Up, "Court 1 10:30"},     {Qt::Key_Right, "Court 2 11:00"},  // nearest in time
        {Qt::Key_Right, "Court 3 14:00"},  {Qt::Key_Right, "Court 3 14:00"},
        {Qt::Key_Left, "Court 2 11:00"},   {Qt::Key_Home, "Court 2 09:00"},
        {Qt::Key_End, "Court 2 11:00"},    {Qt::Key_Left, "Court 1 10:30"},
        {Qt::Key_PageUp, "Court 1 09:00"}, {Qt::Key_PageDown, "Court 1 12:00"},
        {Qt::Key_Left, "Court 1 12:00"},
    };
    for (const Move& m : moves) {
      Key(m.key);
      QCOMPARE(Where(View()->CurrentMatch()), QString(m.to));
      QCOMPARE(int(View()->SelectedPlayer()), -1);
      QVERIFY(View()->CurrentMatch()->bSelection);
    }
    // What a click on the box would show.
    QVERIFY(Status().startsWith("Epreuve: "));
    QVERIFY(Status().endsWith(QString::fromUtf8("( Match prévu: 12:00 )")));
    int highlighted = 0;
    for (const auto& m : Doc().matches) highlighted += m->bSelection;
    QCOMPARE(highlighted, 1);
  }

  void tabChoosesAPlayerAndSpaceTicksHimInAsAClickWould() {
    NewDay();
    CMatch& m = *Find("Court 1", "09:00");
    QList<int> sheets;
    bool sheetOk = false;
    View()->openPlayerSheet = [&](std::int16_t id) {
      sheets << id;
      return sheetOk;
    };
    Key(Qt::Key_Home);
    QCOMPARE(View()->CurrentMatch(), &m);
    Key(Qt::Key_Tab);
    QCOMPARE(int(View()->SelectedPlayer()), 11);
    QVERIFY(Status().startsWith("BORG Jean - "));
    QVERIFY(m.bSelection1 && !m.bSelection2);
    Key(Qt::Key_Tab);
    QCOMPARE(int(View()->SelectedPlayer()), 12);
    QVERIFY(Status().startsWith("NOAH Jean - "));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(int(View()->SelectedPlayer()), 11);
    QVERIFY(View()->hasFocus());  // Tab stayed in the grid

    // BORG owes money: his sheet first, the arrival stamped whatever its end.
    Key(Qt::Key_Space);
    QCOMPARE(sheets, QList<int>{11});
    QCOMPARE(m.heureArrivee1, std::string("10:05"));
    Key(Qt::Key_Space);  // unticked, no sheet
    QCOMPARE(sheets, QList<int>{11});
    QVERIFY(m.heureArrivee1.empty());
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space);
    QCOMPARE(sheets, QList<int>{11});
    QCOMPARE(m.heureArrivee2, std::string("10:05"));

    // A box without players: Tab moves the focus on as everywhere, Space does nothing.
    Key(Qt::Key_Down);
    CMatch& empty = *View()->CurrentMatch();
    Key(Qt::Key_Space);
    QVERIFY(empty.heureArrivee1.empty() && empty.heureArrivee2.empty());
    QCOMPARE(int(View()->SelectedPlayer()), -1);
    Key(Qt::Key_Tab);
    QVERIFY(!View()->hasFocus());
  }

  // Tab walks the match, its players, then leaves the grid; Shift+Tab the other way; Ctrl+Tab
  // leaves at once; Escape goes back from a player to his match. Coming back by Tab starts
  // again from the match. The box's name tells a screen reader the player chosen.
  void tabLeavesTheGridPastThePlayers() {
    NewDay();
    Key(Qt::Key_Home);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(View());
    QVERIFY(grid);
    struct Step {
      int key;
      Qt::KeyboardModifiers mods;
      int player;   // the player chosen after the key, -1 none
      bool inGrid;  // the grid still has the focus
    };
    const Step steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, 11, true},
        {Qt::Key_Tab, Qt::NoModifier, 12, true},
        {Qt::Key_Tab, Qt::NoModifier, 12, false},  // out: the choice stays until back
        {Qt::Key_Backtab, Qt::ShiftModifier, -1, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, 12, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, 11, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, 11, false},
        {Qt::Key_Tab, Qt::NoModifier, -1, true},
        {Qt::Key_Tab, Qt::NoModifier, 11, true},
        {Qt::Key_Escape, Qt::NoModifier, -1, true},
        {Qt::Key_Escape, Qt::NoModifier, -1, true},  // nothing more to go back from
        {Qt::Key_Tab, Qt::NoModifier, 11, true},
        {Qt::Key_Tab, Qt::ControlModifier, 11, false},
    };
    int i = 0;
    for (const Step& s : steps) {
      const QString trace = QString("step %1").arg(i++);
      if (View()->hasFocus()) {
        Key(s.key, s.mods);
      } else {
        // The key goes to the control that has the focus, as typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(s.key), s.mods);
      }
      QVERIFY2(View()->hasFocus() == s.inGrid, qPrintable(trace));
      QVERIFY2(int(View()->SelectedPlayer()) == s.player, qPrintable(trace));
      QCOMPARE(Where(View()->CurrentMatch()), QString("Court 1 09:00"));
      if (!s.inGrid) continue;
      QAccessibleInterface* box = grid->focusChild();
      QVERIFY(box);
      const QString name = box->text(QAccessible::Name);
      const QString told = s.player == 11   ? "joueur choisi : BORG Jean"
                           : s.player == 12 ? "joueur choisi : NOAH Jean"
                                            : "";
      QVERIFY2(told.isEmpty() ? !name.contains("joueur choisi") : name.endsWith(told),
               qPrintable(trace + ": " + name));
    }
  }

  // The sheet saved, the status bar shows it at once, without a mouse move.
  void statusBarShowsThePlayerSheetAsSaved() {
    NewDay();
    Key(Qt::Key_Home);
    Key(Qt::Key_Tab);
    QVERIFY(!Status().contains("1234567A"));
    View()->openPlayerSheet = [&](std::int16_t id) {
      CJoueur* j = Doc().joueurs.FindById(id);
      j->licence = "1234567A";
      j->bCertificat = 1;
      return true;
    };
    View()->RunCommand(ID_PLAYER_SHEET);
    QVERIFY2(Status().contains("1234567A"), qPrintable(Status()));
  }

  // F6 and Shift+F6 go round the grid, the free courts and the messages.
  void f6CyclesThePanes() {
    NewDay();
    Key(Qt::Key_Home);
    Key(Qt::Key_Tab);  // a player chosen: F6 still leaves
    QWidget* freeCourts = Frame()->findChild<QWidget*>("freeCourts");
    QVERIFY(freeCourts);
    QWidget* messages = Frame()->Messages();
    const QList<QWidget*> forward = {freeCourts, messages, View(), freeCourts};
    for (QWidget* expected : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
    const QList<QWidget*> back = {View(), messages, freeCourts};
    for (QWidget* expected : back) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
  }

  // The focus frame: a solid 2-pixel line of the highlight colour all round the box.
  void focusFrameIsSolidInTheHighlightColour() {
    NewDay();
    Key(Qt::Key_Home);
    const QColor highlight = View()->palette().color(QPalette::Highlight);
    const QRect box = View()->BoxRect(*View()->CurrentMatch()).translated(-View()->ScrollPosition());
    auto frameRuns = [&](const QImage& img) {
      int framed = 0;
      for (int x = box.left() + 4; x < box.right() - 4; ++x) {
        for (int y : {box.top() + 1, box.top() + 2, box.bottom() - 1, box.bottom() - 2})
          framed += QColor(img.pixel(x, y)) == highlight;
      }
      for (int y = box.top() + 4; y < box.bottom() - 4; ++y) {
        for (int x : {box.left() + 1, box.left() + 2, box.right() - 1, box.right() - 2})
          framed += QColor(img.pixel(x, y)) == highlight;
      }
      return framed;
    };
    const int all = 4 * (box.width() - 9) + 4 * (box.height() - 9);
    QCOMPARE(frameRuns(View()->viewport()->grab().toImage()), all);
    Frame()->findChild<QWidget*>("freeCourts")->setFocus();
    QVERIFY(frameRuns(View()->viewport()->grab().toImage()) < all / 2);  // no focus, no frame
  }

  void enterOpensTheMatchSheetAndTheShortcutsStillWork() {
    NewDay();
    QList<CMatch*> opened;
    View()->openMatchSheet = [&](CMatch& match) {
      opened << &match;
      return false;
    };
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    QCOMPARE(opened, QList<CMatch*>{Find("Court 1", "10:30")});
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(opened.size(), 2);
    QTest::keySequence(View(), QKeySequence("Ctrl+M"));
    QCOMPARE(opened.size(), 3);
  }

  void contextMenuKeysOpenTheMenuAtTheBox() {
    NewDay();
    Key(Qt::Key_Right);  // Court 1 09:00 first, nothing being current
    Key(Qt::Key_Right);
    CMatch* box = View()->CurrentMatch();
    QCOMPARE(Where(box), QString("Court 2 09:00"));
    const QRect global(View()->viewport()->mapToGlobal(
                           View()->BoxRect(*box).topLeft() - View()->ScrollPosition()),
                       View()->BoxRect(*box).size());
    struct Shown {
      int count = 0;
      QPoint at;
      QList<int> ids;
    } shown;
    auto watch = [&shown] {
      auto* timer = new QTimer;
      timer->setInterval(10);
      QObject::connect(timer, &QTimer::timeout, [timer, &shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
          timer->stop();
          timer->deleteLater();
          ++shown.count;
          shown.at = menu->pos();
          shown.ids.clear();
          for (QAction* a : menu->actions())
            if (a->data().isValid()) shown.ids << a->data().toInt();
          menu->close();
        }
      });
      timer->start();
    };
    watch();
    Key(Qt::Key_Menu);
    QCOMPARE(shown.count, 1);
    QVERIFY2(global.contains(shown.at), qPrintable(QString("menu at %1,%2").arg(shown.at.x()).arg(shown.at.y())));
    QVERIFY(shown.ids.contains(ID_MATCH_SHEET));
    QVERIFY(shown.ids.contains(ID_PLAYER_ARRIVED));
    // The platform's own event for that key gives no second menu.
    QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, QPoint(5, 5), View()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(View(), &fromKey);
    QCOMPARE(shown.count, 1);

    QTest::qWait(350);
    watch();
    Key(Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(shown.count, 2);
    QVERIFY(global.contains(shown.at));
  }

  void theSelectionIsKeptInSight() {
    NewDay(6);  // Court 1 down to 21:00, far below the window's height
    Key(Qt::Key_Home);
    QCOMPARE(View()->ScrollPosition().y(), 0);
    Key(Qt::Key_End);
    CMatch* last = View()->CurrentMatch();
    QCOMPARE(Where(last), QString("Court 1 21:00"));
    QVERIFY(View()->ScrollPosition().y() > 0);
    QVERIFY(InSight(*last));
    Key(Qt::Key_PageUp);
    QVERIFY(View()->CurrentMatch() != last);
    QVERIFY(InSight(*View()->CurrentMatch()));
    const int scrolled = View()->ScrollPosition().y();
    Key(Qt::Key_Home);
    QVERIFY(InSight(*View()->CurrentMatch()));
    QVERIFY(View()->ScrollPosition().y() < scrolled);
    // Sideways too, in a narrow window.
    Frame()->resize(420, 700);
    QCoreApplication::processEvents();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    QCOMPARE(Where(View()->CurrentMatch()), QString("Court 3 14:00"));
    QVERIFY(InSight(*View()->CurrentMatch()));
    QVERIFY(View()->ScrollPosition().x() > 0);
    Frame()->resize(900, 700);
  }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
