// The post-its in the main window: command 32799 opens the dialog on the data folder's
// file, and the post-it step of the periodic check shows what falls due in the window
// that rises from the corner of the screen.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "dialogs/NotificationDlg.h"
#include "dialogs/PostItDlg.h"
#include "rules/PostIts.h"
#include "view/TressilView.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

// Builds a local time on one fixed day with the given hour and minute; At(0, 0) is the base day
// passed to MakeHeure, and the step runs get At(8, 59), At(9, 0) and At(9, 1), so due times and
// step times fall on the same day.
LocalTime At(int hour, int minute) {
  LocalTime t;
  t.year = 2010;
  t.month = 6;
  t.day = 19;
  t.hour = hour;
  t.minute = minute;
  return t;
}

}  // namespace

class PostItCommandsTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;

  CMainFrame* Frame() { return app_->MainFrame(); }
  std::string Path() { return app_->PostItPath().toStdString(); }
  // Replaces the app's post-it file with exactly the given post-its, saved with "1" as Save's
  // second argument; a failed save is reported by QVERIFY, which returns from this helper only.
  void Write(std::initializer_list<CPostIt> postIts) {
    CPostIts list;
    for (const CPostIt& p : postIts) list.Add(p);
    QVERIFY(list.Save(Path(), "1"));
  }
  // A post-it due at hour:minute on the base day of At(0, 0); its other fields keep CPostIt's
  // defaults.
  static CPostIt Make(int hour, int minute, const std::string& text) {
    CPostIt p;
    p.heure = MakeHeure(At(0, 0), hour, minute);
    p.texte = text;
    return p;
  }

 private Q_SLOTS:
  // One hidden app on the temporary folder serves every slot, so the file written by Write is the
  // one the frame reads.
  void initTestCase() {
    app_ = StartApp(HiddenAppOptions(tmp_.path()));
    QVERIFY(app_);
    QCOMPARE(Frame()->PostItPath(), tmp_.filePath("PostIt.xml"));
  }
  void cleanupTestCase() { app_.reset(); }

  // UpdateCommandUI refreshes the actions before the enabling check; trigger returns only after
  // the dialog closes, so seen is already 1 afterwards.
  void command32799OpensTheDialogOnTheDataFolderFile() {
    Write({Make(14, 30, "Appeler le juge")});
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_POSTIT)->isEnabled());
    int seen = 0;
    OnModal<CPostItDlg>([&](CPostItDlg* d) {
      ++seen;
      QCOMPARE(d->parentWidget(), Frame());
      QCOMPARE(d->List()->count(), 1);
      // A line without a marker before the tab, then the time as HH:mm, a tab and the text.
      QCOMPARE(d->List()->item(0)->text(), QString("\t14:30\tAppeler le juge"));
      d->List()->setCurrentRow(0);
      d->OnDelete();
      d->reject();
    });
    Frame()->Action(ID_POSTIT)->trigger();
    QCOMPARE(seen, 1);
    // The dialog was rejected, yet the deletion was written: the reloaded file is empty.
    CPostIts saved;
    QCOMPARE(saved.Load(Path()), CPostIts::LoadResult::Loaded);
    QVERIFY(saved.empty());
  }

  // Two post-its due at 9:00 and one at 9:01: at 8:59 nothing is due, at 9:00 the first two show
  // joined by a newline in file order, and the 9:01 one is appended to the window already open.
  void theStepShowsWhatFallsDueInTheViewsWindow() {
    Write({Make(9, 0, "Balles"), Make(9, 0, "Eau"), Make(9, 1, "Court 3")});
    CNotificationDlg* window = Frame()->Notification();
    QVERIFY(window);
    QCOMPARE(window->parent(), Frame()->View());
    QVERIFY(Frame()->PostItStep());

    Frame()->PostItStep()->RunPostItStep(At(8, 59));
    QVERIFY(!window->IsOpen());
    Frame()->PostItStep()->RunPostItStep(At(9, 0));
    QVERIFY(window->IsOpen());
    QCOMPARE(window->TextLabel()->text(), QString("Balles\nEau"));
    // The next minute's text joins the open window.
    Frame()->PostItStep()->RunPostItStep(At(9, 1));
    QCOMPARE(window->TextLabel()->text(), QString("Balles\nEau\nCourt 3"));
    // Once the window is closed, none of the three is left in the file.
    window->CloseWindow();
    CPostIts left;
    QCOMPARE(left.Load(Path()), CPostIts::LoadResult::Loaded);
    QVERIFY(left.empty());
  }
};

QTEST_MAIN(PostItCommandsTest)
#include "tst_postit_commands.moc"
