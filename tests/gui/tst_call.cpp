// The call to court in the main window: the Match menu, the box's context menu, its key and
// the toolbar; the call on the box and in the match sheet; undo; the launch that ends it;
// and the spoken call, whose missing voice is said once.
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "RecordedQuestions.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "comm/Pieces.h"
#include "document/DeskData.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Joueurs.h"
#include "view/Drawing.h"
#include "view/MatchDlg.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// Grid point inside the 09:00 box on Court 1 (column 0 = x 50..229; 09:00 = y 80..170).
const QPoint kBox(100, 125);

std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = "Jean";
  return j;
}

// Answers the court list with `court`, or cancels it when empty; `offered` gets the court
// chosen when it opened.
void AnswerCourt(const QString& court, QString* offered = nullptr) {
  OnModal<QInputDialog>([court, offered](QInputDialog* d) {
    if (offered) *offered = d->textValue();
    if (court.isEmpty()) {
      d->reject();
      return;
    }
    d->setTextValue(court);
    d->accept();
  });
}

}  // namespace

class CallTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;
  RecordedQuestions questions_;
  CTextRecorder drawn_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilView* View() { return desk_.View(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  QAction* Call() { return Frame()->Action(ID_CALL_COURT); }
  LatestCall Latest() { return LatestCallOf(Doc().deskData, Doc().matches.KeyOf(Doc().matches[0])); }
  // What the box of the 09:00 shows, redrawn now.
  bool BoxShows(const QString& text) {
    drawn_.Clear();
    View()->viewport()->repaint();
    return drawn_.Contains(text);
  }
  bool BoxShowsACall() {
    drawn_.Clear();
    View()->viewport()->repaint();
    for (const CDrawnText& t : drawn_.texts)
      if (t.text.startsWith(QString::fromUtf8("appelé"))) return true;
    return false;
  }
  int LinesWith(const QString& text) {
    int n = 0;
    for (int i = 0; i < Frame()->Messages()->LineCount(); ++i)
      n += Frame()->Messages()->LineText(i).contains(text) ? 1 : 0;
    return n;
  }

  // DUPONT against MARTIN at 09:00 on Court 1.
  void NewDay() {
    desk_.ResetDay({"Court 1", "Court 2", "Court 3"});
    CTressilDoc& doc = Doc();
    doc.joueurs.Append(Player(11, "DUPONT"));
    doc.joueurs.Append(Player(12, "MARTIN"));
    auto m = NewMatch(doc.matches, "09:00", "Court 1", 11, 12);
    m->boite.id = 1;
    desk_.Place(std::move(m));
    desk_.ShowDay();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, kBox);
    QCOMPARE(View()->CurrentMatch(), &Doc().matches[0]);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(desk_.Start(true));
    Frame()->SetQuestionPort(&questions_);
    View()->SetTextRecorder(&drawn_);
  }
  void cleanupTestCase() {
    View()->SetTextRecorder(nullptr);
    Frame()->SetQuestionPort(nullptr);
    desk_.Stop();
  }

  void menuBoxKeyAndUndo() {
    SetSettingInt("parametres", "appelVocal", 0);
    NewDay();
    Frame()->UpdateCommandUI();
    // In the Match menu after the launch, and on the toolbar.
    const QList<QAction*> menus = Frame()->menuBar()->actions();
    QVERIFY(menus.size() > 1 && menus[1]->menu());
    QVERIFY(menus[1]->menu()->actions().contains(Call()));
    QCOMPARE(Call()->text(), QString::fromUtf8("Appeler sur le &court ..."));
    QCOMPARE(Call()->shortcut(), QKeySequence("Ctrl+K"));
    QVERIFY(Frame()->ToolBar()->actions().contains(Call()));
    QVERIFY(Call()->isEnabled());
    QVERIFY(!BoxShowsACall());

    // From the menu, to another court than the planned one.
    QString offered;
    AnswerCourt("Court 2", &offered);
    TriggerEnabled(Frame(), ID_CALL_COURT);
    QCOMPARE(offered, QString("Court 1"));  // the planned court comes first
    QCOMPARE(Latest().n, 1);
    QCOMPARE(Latest().call.heure, std::string("10:05"));
    QCOMPARE(Latest().call.court, std::string("Court 2"));
    QVERIFY(BoxShows(QString::fromUtf8("appelé 10:05 · Court 2")));
    Frame()->UpdateCommandUI();
    QCOMPARE(Frame()->Action(ID_EDIT_UNDO)->text(),
             QString::fromUtf8("&Annuler : appel du match de 09:00 sur Court 2"));

    // From the box's context menu: the second call, the last court offered first.
    std::unique_ptr<QMenu> menu(View()->BuildContextMenu());
    QVERIFY(menu);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
      if (a->data().toInt() == ID_CALL_COURT) item = a;
    QVERIFY(item && item->isEnabled());
    AnswerCourt("Court 2", &offered);
    item->trigger();
    QCOMPARE(offered, QString("Court 2"));
    QCOMPARE(Latest().n, 2);
    QVERIFY(BoxShows(QString::fromUtf8("appelé 10:05 · Court 2 (2e appel)")));

    // Its key opens the list too; Cancel calls nobody.
    AnswerCourt(QString());
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
    QTest::keySequence(View(), QKeySequence("Ctrl+K"));
    QCoreApplication::processEvents();
    QCOMPARE(Latest().n, 2);

    // The match sheet shows the call.
    bool shown = false;
    OnModal<CMatchDlg>([&](CMatchDlg* sheet) {
      shown = true;
      QVERIFY(sheet->CallLabel()->isVisible());
      QCOMPARE(sheet->CallLabel()->text(), QString::fromUtf8("appelé 10:05 · Court 2 (2e appel)"));
      QCOMPARE(sheet->CallLabel()->textFormat(), Qt::PlainText);
      sheet->reject();
    });
    TriggerEnabled(Frame(), ID_MATCH_SHEET);
    QVERIFY(shown);

    // Undo and redo, as every desk action.
    TriggerEnabled(Frame(), ID_EDIT_UNDO);
    QCOMPARE(Latest().n, 1);
    QVERIFY(BoxShows(QString::fromUtf8("appelé 10:05 · Court 2")));
    TriggerEnabled(Frame(), ID_EDIT_UNDO);
    QCOMPARE(Latest().n, 0);
    QVERIFY(!BoxShowsACall());
    TriggerEnabled(Frame(), ID_EDIT_REDO);
    QCOMPARE(Latest().n, 1);
    QVERIFY(BoxShows(QString::fromUtf8("appelé 10:05 · Court 2")));

    // The launch ends the call, and a match in progress is not called.
    CMatch& m = Doc().matches[0];
    m.heureArrivee1 = m.heureArrivee2 = "10:00";
    TriggerEnabled(Frame(), ID_LAUNCH_PLANNED);
    QVERIFY(!m.heureLancement.empty());
    QCOMPARE(Latest().n, 0);
    QVERIFY(!BoxShowsACall());
    Frame()->UpdateCommandUI();
    QVERIFY(!Call()->isEnabled());
  }

  // Off by default, nothing is spoken nor said; on, a machine without a voice (here: no
  // speech library to load) says so once, and the calls are made all the same.
  void aMissingVoiceIsSaidOnce() {
    const QString noVoice = QString::fromUtf8("Appel à voix haute impossible");
    QTemporaryDir empty;
    SetPieceFolder(empty.path());
    NewDay();
    AnswerCourt("Court 1");
    TriggerEnabled(Frame(), ID_CALL_COURT);
    QCoreApplication::processEvents();
    QCOMPARE(LinesWith(noVoice), 0);
    QVERIFY(!PieceLoaded("speech"));

    SetSettingInt("parametres", "appelVocal", 1);
    for (int n : {2, 3}) {
      AnswerCourt("Court 1");
      TriggerEnabled(Frame(), ID_CALL_COURT);
      QCOMPARE(Latest().n, n);
    }
    QTRY_COMPARE(LinesWith(noVoice), 1);
    QTest::qWait(50);
    QCOMPARE(LinesWith(noVoice), 1);
    SetSettingInt("parametres", "appelVocal", 0);
    SetPieceFolder(QString());
  }
};

QTEST_MAIN(CallTest)
#include "tst_call.moc"
