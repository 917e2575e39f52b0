// The planning worked from the keyboard in the main window: the arrows through the grid,
// Tab among the players, Space, Enter, the context-menu keys, and the selection kept in
// sight.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStatusBar>
#include <QtTest>

#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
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
