// Undo and redo of the desk's actions in the main window: the keys, the Match menu's texts
// and the toolbar, after a click arrival, a match sheet that carried its winner and a
// player sheet's payment; the history goes with the day on an import.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "RecordedQuestions.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "controls/GraphicButton.h"
#include "controls/ValidatingEdits.h"
#include "dialogs/JoueursDlg.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "view/MatchDlg.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// A day file from the test resources; importEmptiesTheHistory returns it from the import chooser,
// so the import opens it without a file dialog.
const QString kDemo = TRESSIL_RES "/demo/PLD-TSL.pgx";
// Grid points of the 09:00 box on Court 1 (column 0 = x 50..229; 09:00 = y 80..170).
const QPoint kPlayer1(100, 90);
// y 160 lies below the box's middle line at y 125, so a click here picks the second player, NOAH.
// kPlayer1 at y 90 picks the first, BORG.
const QPoint kPlayer2(100, 160);

// The first name is always "Jean", which is why the menu and message texts read "NOAH Jean" and
// "BORG Jean". BORG alone gets a non-zero solde (12.5).
std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom, float solde = 0) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = "Jean";
  j->solde = solde;
  return j;
}

}  // namespace

// One desk is shown for the whole run. Each test begins with NewDay, so it works on the same
// two-match day whatever the earlier tests changed in it.
class UndoTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;
  // Installed as the frame's question port, so questions such as saving before an import are
  // answered from its fields instead of a dialog.
  RecordedQuestions questions_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilView* View() { return desk_.View(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  // The actions are looked up by command id on each call.
  QAction* Undo() { return Frame()->Action(ID_EDIT_UNDO); }
  QAction* Redo() { return Frame()->Action(ID_EDIT_REDO); }
  // Takes the text after the first tab of the top line, so "<time>\tAnnulé : ..." gives "Annulé :
  // ...". With no lines it gives an empty string.
  QString NewestMessage() {
    // The newest line is on top, "<time>\t<text>".
    const int n = Frame()->Messages()->LineCount();
    return n ? Frame()->Messages()->LineText(0).section('\t', 1) : QString();
  }
  // Processing events after the keys lets the shortcut's action run before the caller checks the
  // day.
  void Keys(QKeySequence keys) {
    // A sheet that just closed gives the window back its activation first.
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
    QTest::keySequence(View(), keys);
    QCoreApplication::processEvents();
  }

  // The 09:00 on Court 1 (BORG, who owes money, against NOAH) sends its winner to the
  // 15:00 on Court 2, where LENDL waits.
  void NewDay() {
    // Court 1 becomes column 0 and Court 2 column 1, matching the grid points above.
    desk_.ResetDay({"Court 1", "Court 2"});
    CTressilDoc& doc = Doc();
    doc.tournoi.type = "FFT";
    doc.joueurs.Append(Player(11, "BORG", 12.5f));
    doc.joueurs.Append(Player(12, "NOAH"));
    doc.joueurs.Append(Player(21, "LENDL"));
    // A j2 of -1 leaves the 15:00 box without a second player. That empty slot is where the
    // carried winner is expected. Both boxes share event 1, table 3 and the date, and differ only
    // by box id.
    for (auto [heure, court, j1, j2, id] :
         {std::tuple{"09:00", "Court 1", 11, 12, 1}, std::tuple{"15:00", "Court 2", 21, -1, 2}}) {
      auto m = NewMatch(doc.matches, heure, court, std::int16_t(j1), std::int16_t(j2));
      m->iEpreuve = 1;
      m->boite.iTableau = 3;
      m->boite.id = std::int16_t(id);
      m->boite.date = "12/07/2010";
      desk_.Place(std::move(m));
    }
    // The first match's prochain names box 2 of table 3 on the same date, the 15:00 match. This
    // link is how a winner reaches LENDL's match.
    doc.matches[0].prochain.date = "12/07/2010";
    doc.matches[0].prochain.iTableau = 3;
    doc.matches[0].prochain.id = 2;
    desk_.ShowDay();
  }

 private Q_SLOTS:
  void initTestCase() {
    // The keys reach the window's shortcuts only while it is active.
    QVERIFY(desk_.Start(true));
    // Done after Start so the frame exists when the port is given.
    Frame()->SetQuestionPort(&questions_);
  }
  void cleanupTestCase() {
    // The port is removed before the desk stops, so the frame no longer holds a pointer to this
    // test's member.
    Frame()->SetQuestionPort(nullptr);
    desk_.Stop();
  }

  void ctrlZUndoesAClickArrivalAndTheMenuNamesIt() {
    NewDay();
    Frame()->UpdateCommandUI();
    // On a fresh day there is nothing to undo or redo, and both texts are the bare names with no
    // step described.
    QVERIFY(!Undo()->isEnabled());
    QVERIFY(!Redo()->isEnabled());
    QCOMPARE(Undo()->text(), QString("Annuler"));
    QCOMPARE(Redo()->text(), QString::fromUtf8("Rétablir"));
    QCOMPARE(Undo()->shortcut(), QKeySequence("Ctrl+Z"));
    // The second redo shortcut is exercised at the end of this test.
    QCOMPARE(Redo()->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    // First items of the Match menu, and on the toolbar.
    const QList<QAction*> menus = Frame()->menuBar()->actions();
    // menus[1] is the Match menu; its first two items must be the same action objects as Undo and
    // Redo.
    QVERIFY(menus.size() > 1 && menus[1]->menu());
    const QList<QAction*> items = menus[1]->menu()->actions();
    QVERIFY(items.size() > 2);
    QCOMPARE(items[0], Undo());
    QCOMPARE(items[1], Redo());
    const auto toolbar = Frame()->ToolBar()->actions();
    QVERIFY(toolbar.contains(Undo()) && toolbar.contains(Redo()));

    // The click selects NOAH in the 09:00 box, so the arrival is stored in the second slot,
    // heureArrivee2.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, kPlayer2);
    TriggerEnabled(Frame(), ID_PLAYER_ARRIVED);
    CMatch& m = Doc().matches[0];
    QCOMPARE(m.heureArrivee2, std::string("10:05"));
    Frame()->UpdateCommandUI();
    QVERIFY(Undo()->isEnabled());
    // The menu text carries the & mnemonic; the tooltip is the same text without it.
    QCOMPARE(Undo()->text(), QString::fromUtf8("&Annuler : arrivée de NOAH Jean"));
    QCOMPARE(Undo()->toolTip(), QString::fromUtf8("Annuler : arrivée de NOAH Jean"));

    Doc().SetModifiedFlag(false);  // as after a save: undo makes the day modified again
    Keys(QKeySequence("Ctrl+Z"));
    QVERIFY(m.heureArrivee2.empty());
    QVERIFY(Doc().IsModified());
    QCOMPARE(NewestMessage(), QString::fromUtf8("Annulé : arrivée de NOAH Jean"));
    // The day holds a single step, so after undoing it only redo is left, and the undo text falls
    // back to "Annuler".
    QVERIFY(!Undo()->isEnabled());
    QCOMPARE(Undo()->text(), QString("Annuler"));
    QVERIFY(Redo()->isEnabled());
    QCOMPARE(Redo()->text(), QString::fromUtf8("&Rétablir : arrivée de NOAH Jean"));
    // The view still points at its match and the rules follow the day.
    QCOMPARE(View()->CurrentMatch(), &m);
    // The arrival action's check mark follows the match's arrival time, so it is cleared by the
    // undo and set again by the redo.
    QVERIFY(!Frame()->Action(ID_PLAYER_ARRIVED)->isChecked());

    Keys(QKeySequence("Ctrl+Y"));
    QCOMPARE(m.heureArrivee2, std::string("10:05"));
    QCOMPARE(NewestMessage(), QString::fromUtf8("Rétabli : arrivée de NOAH Jean"));
    QVERIFY(Frame()->Action(ID_PLAYER_ARRIVED)->isChecked());
    Keys(QKeySequence("Ctrl+Z"));
    QVERIFY(m.heureArrivee2.empty());
    // Ctrl+Shift+Z redoes just as Ctrl+Y does.
    Keys(QKeySequence("Ctrl+Shift+Z"));
    QCOMPARE(m.heureArrivee2, std::string("10:05"));
  }

  void undoAfterAMatchSheetPutsTheCarriedWinnerBack() {
    NewDay();
    CMatch& first = Doc().matches[0];
    CMatch& next = Doc().matches[1];
    // The middle line of the 09:00 box selects that match.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(100, 125));
    QCOMPARE(View()->CurrentMatch(), &first);
    bool shown = false;
    // The handler is set up before the trigger that opens the sheet.
    OnModal<CMatchDlg>([&](CMatchDlg* sheet) {
      shown = true;
      // Side 2 is NOAH (12), so NOAH is made the winner and should be carried to the 15:00 match.
      sheet->Player(2).winner->click();
      sheet->Score()->setFocus();
      QTest::keyClicks(sheet->Score(), "6/4 6/3");
      sheet->OkButton()->click();
    });
    TriggerEnabled(Frame(), ID_MATCH_SHEET);
    QVERIFY(shown);
    QCOMPARE(first.boite.vainqueur, std::int16_t(12));
    // The carried winner fills the empty second slot of the 15:00 match.
    QCOMPARE(next.iJoueur2, std::int16_t(12));
    Frame()->UpdateCommandUI();
    QCOMPARE(Undo()->text(), QString::fromUtf8("&Annuler : résultat de BORG / NOAH"));

    // Undo is triggered as an action here rather than by its keys.
    TriggerEnabled(Frame(), ID_EDIT_UNDO);
    // A single undo takes back both the result and the carried winner, while LENDL keeps slot 1.
    QCOMPARE(first.boite.vainqueur, std::int16_t(-1));
    QVERIFY(first.boite.score.empty());
    QCOMPARE(next.iJoueur2, std::int16_t(-1));
    QCOMPARE(next.iJoueur1, std::int16_t(21));
    TriggerEnabled(Frame(), ID_EDIT_REDO);
    QCOMPARE(next.iJoueur2, std::int16_t(12));
  }

  void undoAfterAPlayerSheetPayment() {
    NewDay();
    CJoueur& borg = Doc().joueurs[0];
    // kPlayer1 lies in the upper half of the box, which picks BORG, id 11.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, kPlayer1);
    QCOMPARE(int(View()->SelectedPlayer()), 11);
    OnModal<CJoueursDlg>([](CJoueursDlg* sheet) {
      QLineEdit* cash = sheet->PlayerPage(0)->EspeceEdit();
      // Selecting all first makes the typed amount replace the field's contents.
      cash->selectAll();
      QTest::keyClicks(cash, "12.50");
      sheet->accept();
    });
    TriggerEnabled(Frame(), ID_PLAYER_SHEET);
    QCOMPARE(borg.montantEspece, 12.5f);
    Frame()->UpdateCommandUI();
    QCOMPARE(Undo()->text(), QString::fromUtf8("&Annuler : fiche de BORG Jean"));
    Keys(QKeySequence("Ctrl+Z"));
    // Undoing the sheet puts the cash amount back to its earlier 0.
    QCOMPARE(borg.montantEspece, 0.0f);
    QCOMPARE(NewestMessage(), QString::fromUtf8("Annulé : fiche de BORG Jean"));
  }

  void importEmptiesTheHistory() {
    NewDay();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, kPlayer2);
    TriggerEnabled(Frame(), ID_PLAYER_ARRIVED);
    Frame()->UpdateCommandUI();
    QVERIFY(Undo()->isEnabled());
    // Answering No to the save question lets the import go ahead without writing the day.
    questions_.yesNoCancel = Answer::No;  // the day is not saved
    Frame()->chooseImportFile = [] { return kDemo; };
    TriggerEnabled(Frame(), ID_IMPORT_FILE);
    // More than two matches shows the demo day replaced the two-match test day.
    QVERIFY(Doc().matches.size() > 2);
    QVERIFY(!Undo()->isEnabled());
    QVERIFY(!Redo()->isEnabled());
    QCOMPARE(Undo()->text(), QString("Annuler"));
    // The history is emptied, not merely disabled: it holds no steps at all.
    QCOMPARE(Doc().History().StepCount(), std::size_t(0));
  }
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
