// A box selected and a step done, then the day replaced in each way the desk has: an old day
// from "Ouvrir un ancien", an import, the current day, a dropped archive, the demo and an
// empty day. Each time the view holds nothing of the day that went (no current match, no
// player, no box for screen readers), the status bar says "Prêt", the menus offer no match
// command and nothing to undo; then the new day is worked and undone as usual. Run under
// AddressSanitizer by ./test: a viewer that kept a pointer into the old day reads freed memory.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <QtTest>
#include <functional>

#include "GuiTestUtil.h"
#include "RecordedQuestions.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "comm/OpenOldDlg.h"
#include "controls/GraphicButton.h"
#include "controls/QtStrings.h"
#include "document/TressilDoc.h"
#include "model/Matches.h"
#include "text/Strings.h"
#include "view/TressilView.h"

using namespace tressil;

namespace {

const QString kDay = TRESSIL_FIXTURES "/document/day.pgx";

}  // namespace

class ReplaceDayTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;
  RecordedQuestions questions_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilView* View() { return desk_.View(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  bool Enabled(int id) {
    Frame()->UpdateCommandUI();
    return Frame()->Action(id)->isEnabled();
  }

  void ImportFixture() {
    Frame()->chooseImportFile = [] { return kDay; };
    TriggerEnabled(Frame(), ID_IMPORT_FILE);
  }

  // Player 1 of a box not yet started clicked, then ticked in: a selection and a step.
  CMatch* SelectAndAct() {
    CMatch* chosen = nullptr;
    for (const auto& m : Doc().matches) {
      if (m->iJoueur1 >= 0 && !m->IsStarted() && m->heureArrivee1.empty()) {
        chosen = m.get();
        break;
      }
    }
    if (!chosen) return nullptr;
    View()->SelectMatch(chosen);  // scrolled into sight
    const QRect box = View()->BoxRect(*chosen).translated(-View()->ScrollPosition());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, box.topLeft() + QPoint(30, 8));
    if (View()->CurrentMatch() != chosen || View()->SelectedPlayer() != chosen->iJoueur1)
      return nullptr;
    TriggerEnabled(Frame(), ID_PLAYER_ARRIVED);
    return chosen->heureArrivee1.empty() ? nullptr : chosen;
  }

  // Nothing of the old day is held; the new one is shown whole.
  void CheckNothingHeld(const char* way) {
    QVERIFY2(!View()->CurrentMatch(), way);
    QVERIFY2(View()->SelectedPlayer() == -1, way);
    QCOMPARE(Frame()->statusBar()->currentMessage(), LoadQString(IDS_READY));
    for (int id : {ID_PLAYER_ARRIVED, ID_PLAYER_SHEET, ID_MATCH_SHEET, ID_LAUNCH_PLANNED,
                   ID_LAUNCH_OTHER, ID_EDIT_UNDO, ID_EDIT_REDO})
      QVERIFY2(!Enabled(id), qPrintable(QString("%1: %2").arg(way).arg(id)));
    QAccessibleInterface* planning = QAccessible::queryAccessibleInterface(View());
    QVERIFY2(planning, way);
    QVERIFY2(!planning->focusChild(), way);
    QCOMPARE(planning->childCount(), int(Doc().matches.size()));
    for (int i = 0; i < planning->childCount(); ++i)
      QVERIFY2(!planning->child(i)->text(QAccessible::Name).isEmpty(), way);
    QCOMPARE(Frame()->TitleLabel()->text(), QString::fromStdString(Doc().tournoi.GetTitle()));
    // Drawn and its menus read, as the desk would see it next.
    QVERIFY2(!View()->viewport()->grab().isNull(), way);
    // The history went with the old day: nothing of it comes back.
    QVERIFY2(!Doc().Undo(), way);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(desk_.Start(false));
    Frame()->SetQuestionPort(&questions_);
    // The sheet an arrival may open first is answered Cancel: the arrival is stamped all the same.
    View()->openPlayerSheet = [](std::int16_t) { return false; };
    questions_.yesNo = true;               // an archived day is replaced
    questions_.yesNoCancel = Answer::No;   // the desk's work is not saved
    ImportFixture();
    QVERIFY(!Doc().matches.empty());
  }
  void cleanupTestCase() {
    Frame()->SetQuestionPort(nullptr);
    desk_.Stop();
  }

  void eachWayOfReplacingTheDayDropsTheSelection() {
    const QString archive = QString::fromStdString(Doc().GetArchivePath());
    struct Way {
      const char* name;
      std::function<void()> replace;
    };
    const Way ways[] = {
        {"ancien planning",
         [&] {
           Frame()->Action(ID_FILE_OPEN_OLD)->trigger();
           auto* dialog = Frame()->findChild<COpenOldDlg*>();
           QVERIFY(dialog && dialog->ApplyButton()->isEnabled());
           dialog->ApplyButton()->click();
           dialog->CloseButton()->click();
         }},
        {"importer", [&] { ImportFixture(); }},
        {"planning courant", [&] { TriggerEnabled(Frame(), ID_CURRENT_PLANNING); }},
        {"fichier déposé",
         [&] {
           QMimeData mime;
           mime.setUrls({QUrl::fromLocalFile(archive)});
           QVERIFY(Frame()->OpenDropped(&mime));
         }},
        {"démonstration", [&] { QVERIFY(desk_.app->ImportDemoDay()); }},
        {"nouveau planning", [&] { TriggerEnabled(Frame(), ID_FILE_NEW); }},
    };
    for (const Way& way : ways) {
      CMatch* acted = SelectAndAct();
      QVERIFY2(acted, way.name);
      QVERIFY2(Enabled(ID_EDIT_UNDO), way.name);
      way.replace();
      if (QTest::currentTestFailed()) return;
      CheckNothingHeld(way.name);
      if (QTest::currentTestFailed()) return;
      if (Doc().matches.empty()) continue;
      // The new day is worked and undone as any: the undo finds the box by its key.
      CMatch* again = SelectAndAct();
      QVERIFY2(again, way.name);
      TriggerEnabled(Frame(), ID_EDIT_UNDO);
      QVERIFY2(again->heureArrivee1.empty(), way.name);
      QCOMPARE(View()->CurrentMatch(), again);
      QVERIFY2(Enabled(ID_EDIT_REDO), way.name);
    }
    // The empty day, then the fixture again, with nothing selected in between.
    QVERIFY(Doc().matches.empty());
    ImportFixture();
    QVERIFY(!View()->CurrentMatch());
    QCOMPARE(View()->ScrollSize().height() > 0, true);
  }
};

QTEST_MAIN(ReplaceDayTest)
#include "tst_replace_day.moc"
