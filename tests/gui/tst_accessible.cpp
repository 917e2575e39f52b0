// The planning as screen readers see it, through Qt's accessibility interfaces: the boxes'
// names and descriptions, their states, the focus following the arrows, and the events a
// change sends.
#include <QAccessible>
#include <QtTest>

#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "document/Desk.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// One accessibility event as the view handed it over: its type and the child index of the box
// concerned.
struct Told {
  QAccessible::Event type;
  int child;
};
// Record receives only the event, so events collect in this global list; each test clears it just
// before the action whose events it checks.
QList<Told> g_told;
void Record(QAccessibleEvent* event) { g_told << Told{event->type(), event->child()}; }

// A player with only an id and names; the other fields keep their defaults.
std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom, const std::string& prenom) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = prenom;
  return j;
}

}  // namespace

// One desk is started for the whole case; each test rebuilds its day with NewDay or ResetDay, so
// no test depends on another's matches.
class AccessibleTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilView* View() { return desk_.View(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  QAccessibleInterface* Planning() { return QAccessible::queryAccessibleInterface(View()); }
  // A match's position in the document's list, which the tests use as the box's child index in the
  // planning interface.
  int IndexOf(const CMatch& m) { return int(Doc().matches.IndexOf(&m)); }

  // Court 1 09:00 LEFEVRE Jérôme against BENARD François; Court 2 09:00 with one player.
  void NewDay() {
    desk_.ResetDay({"Court 1", "Court 2"});
    CTressilDoc& doc = Doc();
    doc.joueurs.Append(Player(1, "LEFEVRE", "Jérôme"));
    doc.joueurs.Append(Player(2, "BENARD", "François"));
    doc.joueurs.Append(Player(3, "DURAND", "Paul"));
    // A second player of -1 leaves the place empty, which the box names "à désigner".
    for (auto [court, j1, j2] : {std::tuple{"Court 1", 1, 2}, std::tuple{"Court 2", 3, -1}}) {
      auto m = NewMatch(doc.matches, "09:00", court, std::int16_t(j1), std::int16_t(j2));
      m->labelEprDesc = "Simple Messieurs";
      m->labelTab = "4e série";
      desk_.Place(std::move(m));
    }
    // The day is shown only after every match is placed.
    desk_.ShowDay();
    // Key clicks in the tests go to the widget with focus.
    View()->setFocus();
  }
  // The first match on that court; with none, it falls back to the first match of the day.
  CMatch& OnCourt(const std::string& court) {
    for (const auto& m : Doc().matches)
      if (m->boite.court == court) return *m;
    return Doc().matches[0];
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(desk_.Start(true));
    // The offscreen platform has no bridge, which Qt needs to pass events on: the test
    // takes them where the view hands them over. They flow once its interface exists.
    View()->tellAccessibility = Record;
    QVERIFY(Planning());
    QVERIFY(View()->AccessibleEventsWanted());
  }
  void cleanupTestCase() {
    desk_.Stop();
  }

  // The view is a list whose children are the boxes, one per match, in the order of the document's
  // matches.
  void boxesAreNamedChildrenOfTheView() {
    NewDay();
    QAccessibleInterface* planning = Planning();
    QVERIFY(planning && planning->isValid());
    QCOMPARE(planning->role(), QAccessible::List);
    QCOMPARE(planning->childCount(), 2);
    const CMatch& first = OnCourt("Court 1");
    QAccessibleInterface* box = planning->child(IndexOf(first));
    QVERIFY(box && box->isValid());
    QCOMPARE(box->role(), QAccessible::ListItem);
    QCOMPARE(box->text(QAccessible::Name),
             QString::fromUtf8("Court 1, 09:00, Simple Messieurs 4e série : LEFEVRE Jérôme "
                               "contre BENARD François"));
    QCOMPARE(box->parent(), planning);
    QCOMPARE(planning->indexOfChild(box), IndexOf(first));
    // The interface is kept, so a second query returns the same pointer while the day is
    // unchanged.
    QCOMPARE(planning->child(IndexOf(first)), box);  // the same object while the day stays
    QCOMPARE(planning->child(IndexOf(OnCourt("Court 2")))->text(QAccessible::Name),
             QString::fromUtf8("Court 2, 09:00, Simple Messieurs 4e série : DURAND Paul "
                               "contre à désigner"));
    // Found where it is drawn.
    const QPoint centre = box->rect().center();
    // The accessible rect is in screen coordinates, so childAt gets its centre, and only its size
    // is compared with BoxRect.
    QCOMPARE(planning->childAt(centre.x(), centre.y()), box);
    QCOMPARE(box->rect().size(), View()->BoxRect(first).size());
  }

  // The state word comes first, then each arrival in turn; once over, the arrivals give way to the
  // winner and the score; -1 means no winner yet.
  void descriptionsTellTheState_data() {
    QTest::addColumn<QString>("arrivee1");
    QTest::addColumn<QString>("arrivee2");
    QTest::addColumn<QString>("lancement");
    QTest::addColumn<int>("winner");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("reporte");
    QTest::addColumn<QString>("description");
    QTest::newRow("planned") << "" << "" << "" << -1 << "" << false << QString::fromUtf8("prévu");
    QTest::newRow("one in") << "09:05" << "" << "" << -1 << "" << false
                            << QString::fromUtf8("prévu, LEFEVRE arrivé à 09:05");
    QTest::newRow("waiting") << "09:05" << "09:10" << "" << -1 << "" << false
                             << QString::fromUtf8(
                                    "en attente, LEFEVRE arrivé à 09:05, BENARD arrivé à 09:10");
    QTest::newRow("in progress") << "09:05" << "09:10" << "09:20" << -1 << "" << false
                                 << QString::fromUtf8("en cours depuis 09:20, LEFEVRE arrivé à "
                                                      "09:05, BENARD arrivé à 09:10");
    QTest::newRow("over") << "09:05" << "09:10" << "09:20" << 1 << "6/4 6/3" << false
                          << QString::fromUtf8("terminé, vainqueur LEFEVRE, 6/4 6/3");
    QTest::newRow("postponed") << "" << "" << "" << -1 << "" << true << QString::fromUtf8("reporté");
  }
  // Fields are set straight on the match, with no desk action and no event, so this checks that
  // the description is worked out from the match each time it is read.
  void descriptionsTellTheState() {
    QFETCH(QString, arrivee1);
    QFETCH(QString, arrivee2);
    QFETCH(QString, lancement);
    QFETCH(int, winner);
    QFETCH(QString, score);
    QFETCH(bool, reporte);
    QFETCH(QString, description);
    NewDay();
    CMatch& m = OnCourt("Court 1");
    m.heureArrivee1 = arrivee1.toStdString();
    m.heureArrivee2 = arrivee2.toStdString();
    m.heureLancement = lancement.toStdString();
    m.boite.vainqueur = std::int16_t(winner);
    m.boite.score = score.toStdString();
    m.bReporte = reporte;
    QCOMPARE(Planning()->child(IndexOf(m))->text(QAccessible::Description), description);
  }

  // Down puts focus and selection on the Court 1 box; Right then moves to the Court 2 box, the one
  // beside it at 09:00.
  void focusFollowsTheArrows() {
    NewDay();
    const int first = IndexOf(OnCourt("Court 1"));
    const int second = IndexOf(OnCourt("Court 2"));
    // Cleared so that the last event recorded comes from the key.
    g_told.clear();
    QTest::keyClick(View(), Qt::Key_Down);
    QAccessibleInterface* planning = Planning();
    QVERIFY(planning->child(first)->state().focused);
    QVERIFY(planning->child(first)->state().selected);
    QVERIFY(!planning->child(second)->state().focused);
    QCOMPARE(planning->focusChild(), planning->child(first));
    QVERIFY(!g_told.isEmpty());
    QCOMPARE(g_told.last().type, QAccessible::Focus);
    QCOMPARE(g_told.last().child, first);

    QTest::keyClick(View(), Qt::Key_Right);
    QVERIFY(!planning->child(first)->state().focused);
    QVERIFY(planning->child(second)->state().focused);
    QCOMPARE(g_told.last().type, QAccessible::Focus);
    QCOMPARE(g_told.last().child, second);
  }

  // Down selects the Court 1 box and two Tabs reach BENARD; Space records his arrival at 10:05,
  // the time the test's clock gives.
  void aDeskActionTellsTheBoxChanged() {
    NewDay();
    CMatch& m = OnCourt("Court 1");
    QTest::keyClick(View(), Qt::Key_Down);
    QTest::keyClick(View(), Qt::Key_Tab);
    QTest::keyClick(View(), Qt::Key_Tab);  // BENARD, who owes nothing
    g_told.clear();
    QTest::keyClick(View(), Qt::Key_Space);
    QCOMPARE(m.heureArrivee2, std::string("10:05"));
    bool described = false;
    // Every DescriptionChanged must name this box, and at least one must be sent.
    for (const Told& t : g_told) {
      QVERIFY(t.child == IndexOf(m) || t.type != QAccessible::DescriptionChanged);
      described = described || (t.type == QAccessible::DescriptionChanged && t.child == IndexOf(m));
    }
    QVERIFY(described);
    QCOMPARE(Planning()->child(IndexOf(m))->text(QAccessible::Description),
             QString::fromUtf8("prévu, BENARD arrivé à 10:05"));

    // Undo tells it too.
    g_told.clear();
    // After Undo the test calls OnDayRestored itself, and the event is expected from that call.
    QVERIFY(Doc().Undo());
    View()->OnDayRestored();
    QVERIFY(std::any_of(g_told.begin(), g_told.end(), [&](const Told& t) {
      return t.type == QAccessible::DescriptionChanged && t.child == IndexOf(m);
    }));
  }

  // A player's sheet saved renames the boxes he is named in, a nameless team's of his too,
  // and no other.
  void aPlayerChangedRenamesHisBoxesOnly() {
    // Three courts: players 1 and 3 on Court 1, the nameless team of players 2 and 3 on Court 2,
    // and player 2 alone on Court 3.
    desk_.ResetDay({"Court 1", "Court 2", "Court 3"});
    CTressilDoc& doc = Doc();
    doc.joueurs.Append(Player(1, "LEFEVRE", "Jérôme"));
    doc.joueurs.Append(Player(2, "BENARD", "François"));
    doc.joueurs.Append(Player(3, "DURAND", "Paul"));
    CJoueur& team = doc.joueurs.Append(Player(4, "", ""));
    team.bEquipe = 1;
    team.nEquipier = 2;
    team.iEquipier[0] = 2;
    team.iEquipier[1] = 3;
    for (auto [court, j1, j2] : {std::tuple{"Court 1", 1, 3}, std::tuple{"Court 2", 4, -1},
                                 std::tuple{"Court 3", 2, -1}})
      desk_.Place(NewMatch(doc.matches, "09:00", court, std::int16_t(j1), std::int16_t(j2)));
    desk_.ShowDay();
    const int others = IndexOf(OnCourt("Court 1"));
    const int ofTheTeam = IndexOf(OnCourt("Court 2"));
    const int his = IndexOf(OnCourt("Court 3"));
    QVERIFY(Planning()->child(ofTheTeam)->text(QAccessible::Name).contains("BENARD / DURAND"));

    g_told.clear();
    doc.joueurs.FindById(2)->nom = "BERNARD";
    // Only player 2 changed, so Court 1 must not be renamed, even though the team's DURAND also
    // plays there.
    PlayerSheetValidated(doc, 2);
    QList<int> renamed;
    for (const Told& t : g_told)
      if (t.type == QAccessible::NameChanged) renamed << t.child;
    // Both lists are sorted, since the order in which the renames are sent is not what is tested.
    std::sort(renamed.begin(), renamed.end());
    QList<int> expected{ofTheTeam, his};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(renamed, expected);
    QVERIFY(!renamed.contains(others));
    QVERIFY(Planning()->child(ofTheTeam)->text(QAccessible::Name).contains("BERNARD / DURAND"));
    QVERIFY(Planning()->child(his)->text(QAccessible::Name).contains("BERNARD François"));
  }

  // Building a new day drops the old box interfaces, so looking up the old id finds nothing.
  void aNewDayGivesNewBoxes() {
    NewDay();
    QAccessibleInterface* old = Planning()->child(0);
    const QAccessible::Id oldId = QAccessible::uniqueId(old);
    NewDay();
    QCOMPARE(QAccessible::accessibleInterface(oldId), nullptr);  // the old box is gone
    QAccessibleInterface* fresh = Planning()->child(0);
    QVERIFY(fresh && fresh->isValid());
    // An emptied document with the frame updated leaves the planning with no children.
    Doc().DeleteContents();
    Frame()->InitialUpdate();
    QCOMPARE(Planning()->childCount(), 0);
  }
};

// Creates the application object and runs the private slots in declaration order, so initTestCase
// sets up the view before any test.
QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
