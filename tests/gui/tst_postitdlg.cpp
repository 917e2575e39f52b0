// The post-it dialog as the desk uses it: its lines, the enabling of its buttons as one
// goes, adding and deleting, question 238 when closing with a text not added, and the file
// written back only when the list changed.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "dialogs/PostItDlg.h"
#include "document/Settings.h"
#include "model/Clock.h"
#include "model/FileUtil.h"
#include "text/Strings.h"

using namespace tressil;

namespace {

// Table text by id, so the banner checks compare with whatever LoadString returns.
QString Str(int id) { return QString::fromStdString(LoadString(id)); }

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate so no longer content stays after the written bytes; a failed open is reported by
// QVERIFY, which returns from this helper only.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

}  // namespace

class PostItDlgTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  // Fixed at 14:00 in initTestCase, which gives the time edit of a new post-it its starting value.
  CFixedClock clock_;
  QString path_;

  // Each dialog loads path_ when constructed, with "1.0" as second argument; the unique_ptr
  // destroys it at the end of the caller's scope, and the tests expect the file written then.
  std::unique_ptr<CPostItDlg> Open() {
    auto d = std::make_unique<CPostItDlg>(path_.toStdString(), "1.0");
    d->show();
    return d;
  }
  // Key clicks rather than setPlainText, so the dialog reacts as to typing and its enabling rules
  // run.
  static void Type(CPostItDlg& d, const QString& text) {
    QTest::keyClicks(d.TextEdit(), text);
  }

 private Q_SLOTS:
  // Clock and button setting are set before any dialog is built.
  void initTestCase() {
    LocalTime t;
    t.year = 2010;
    t.month = 6;
    t.day = 19;
    t.hour = 14;
    t.minute = 0;
    clock_.Set(t);
    SetClock(&clock_);
    SetSetting("aspect", "btnGraphic", "0");
  }
  // Puts back the program's clock so later code does not read the fixed one.
  void cleanupTestCase() { SetClock(nullptr); }
  // Every test starts with no file, so the dialog opens on an empty list.
  void init() {
    path_ = tmp_.filePath("PostIt.xml");
    QFile::remove(path_);
  }

  void opensOnTheListAndAnEmptyNewPostIt() {
    auto d = Open();
    QCOMPARE(d->windowTitle(), QString("Post-It"));
    QCOMPARE(d->Banner()->IconId(), 183);
    QCOMPARE(d->Banner()->Title(), Str(207));
    QCOMPARE(d->Banner()->Text(), Str(206));
    // An empty list shows one placeholder line, not zero rows.
    QCOMPARE(d->List()->count(), 1);
    QCOMPARE(d->List()->item(0)->text(), QString("--- liste vide ---"));
    QCOMPARE(d->TimeEdit()->displayFormat(), QString("HH:mm"));
    QCOMPARE(d->TimeEdit()->time(), QTime(14, 0));
    QVERIFY(!d->OnceButton()->isChecked());
    QVERIFY(!d->DailyButton()->isChecked());
    QVERIFY(!d->AddButton()->isEnabled());
    QVERIFY(!d->DeleteButton()->isEnabled());

    // The empty line can be selected; it changes nothing.
    d->List()->setCurrentRow(0);
    QVERIFY(!d->DeleteButton()->isEnabled());
    QVERIFY(!d->AddButton()->isEnabled());
  }

  // Each step acts, then checks both buttons, both radio buttons and the text. Traced: "Eau" typed
  // enables Ajouter and checks once; every day chosen, then "!" typed, puts once back, so any
  // change of the text returns to once. Adding empties the text yet keeps once checked. A selected
  // line enables Supprimer only while no text waits: typing turns it off, and erasing that text
  // leaves both buttons off.
  void enablingRulesAsTheDeskGoes() {
    auto d = Open();
    struct Step {
      const char* what;
      std::function<void()> act;
      bool add, del, once, daily;
      const char* text;
    };
    const std::vector<Step> steps = {
        {"typing enables Ajouter and checks once", [&] { Type(*d, "Eau"); }, true, false, true, false, "Eau"},
        {"every day chosen", [&] { d->DailyButton()->click(); }, true, false, false, true, "Eau"},
        {"one more character: back to once", [&] { Type(*d, "!"); }, true, false, true, false, "Eau!"},
        {"added", [&] { d->AddButton()->click(); }, false, false, true, false, ""},
        {"a line selected", [&] { d->List()->clearSelection(); d->List()->setCurrentRow(0); }, false, true, true, false, ""},
        {"typing again", [&] { Type(*d, "x"); }, true, false, true, false, "x"},
        {"text erased: nothing to add", [&] { QTest::keyClick(d->TextEdit(), Qt::Key_Backspace); }, false, false, true, false, ""},
        {"a line selected again", [&] { d->List()->clearSelection(); d->List()->setCurrentRow(0); }, false, true, true, false, ""},
        {"deleted", [&] { d->DeleteButton()->click(); }, false, false, true, false, ""},
    };
    for (const Step& s : steps) {
      s.act();
      QVERIFY2(d->AddButton()->isEnabled() == s.add, s.what);
      QVERIFY2(d->DeleteButton()->isEnabled() == s.del, s.what);
      QVERIFY2(d->OnceButton()->isChecked() == s.once, s.what);
      QVERIFY2(d->DailyButton()->isChecked() == s.daily, s.what);
      QVERIFY2(d->TextEdit()->toPlainText() == QString::fromUtf8(s.text), s.what);
    }
    // After the deletion the placeholder is back and the dialog holds no post-it.
    QCOMPARE(d->List()->item(0)->text(), QString("--- liste vide ---"));
    QVERIFY(d->PostIts().empty());
  }

  void addedPostItsAreListedAndSavedWhenTheDialogCloses() {
    {
      auto d = Open();
      d->TimeEdit()->setTime(QTime(14, 30));
      Type(*d, "Appeler le juge");
      d->AddButton()->click();
      d->TimeEdit()->setTime(QTime(9, 5));
      Type(*d, "Balles neuves pour le court 1 et le court 2, et de l'eau fraiche");
      d->DailyButton()->click();
      d->AddButton()->click();
      // The lines keep the order of adding, 14:30 before 9:05, not the order of the times.
      QCOMPARE(d->List()->count(), 2);
      QCOMPARE(d->List()->item(0)->text(), QString("\t14:30\tAppeler le juge"));
      // 55 characters, marker, tabs and time included, then "...".
      QCOMPARE(d->List()->item(1)->text(),
               QString("*\t09:05\tBalles neuves pour le court 1 et le court 2, et..."));
      // The new one is the selected line, yet Supprimer waits for the desk's own choice.
      QCOMPARE(d->List()->currentRow(), 1);
      QVERIFY(!d->DeleteButton()->isEnabled());
      QVERIFY(!QFile::exists(path_));  // written when the dialog goes
    }
    // The dialog was destroyed with its block; the file now holds both post-its, frequence 0 for
    // the once one and 1 for the every-day one, and LocalHourMinute reads 9:05 back from the
    // stored time.
    CPostIts saved;
    QCOMPARE(saved.Load(path_.toStdString()), CPostIts::LoadResult::Loaded);
    QCOMPARE(saved.size(), size_t(2));
    QCOMPARE(QString::fromStdString(saved[0].texte), QString("Appeler le juge"));
    QCOMPARE(int(saved[0].frequence), 0);
    QCOMPARE(int(saved[1].frequence), 1);
    int h = 0, m = 0;
    LocalHourMinute(saved[1].heure, h, m);
    QCOMPARE(h, 9);
    QCOMPARE(m, 5);

    // Deleting the first one.
    {
      // The second dialog loads the two from the file; after Supprimer only the every-day line is
      // left, written when this dialog goes, so the reload gives one.
      auto d = Open();
      QCOMPARE(d->List()->count(), 2);
      d->List()->setCurrentRow(0);
      d->DeleteButton()->click();
      QCOMPARE(d->List()->count(), 1);
      QVERIFY(d->List()->item(0)->text().startsWith("*\t09:05\t"));
    }
    QCOMPARE(saved.Load(path_.toStdString()), CPostIts::LoadResult::Loaded);
    QCOMPARE(saved.size(), size_t(1));
  }

  // Opening and destroying the dialog with no change leaves the bytes untouched; once a post-it is
  // added, closing writes a file holding only the new one.
  void aFileIsRewrittenOnlyWhenTheListChanged() {
    // A file the dialog cannot read stays as it is while the desk changes nothing.
    const QByteArray damaged = "<postits><postit>abc";
    WriteAll(path_, damaged);
    { auto d = Open(); }
    QCOMPARE(ReadAll(path_), damaged);
    // Saving from the dialog replaces it.
    {
      auto d = Open();
      Type(*d, "Nouveau");
      d->AddButton()->click();
    }
    CPostIts saved;
    QCOMPARE(saved.Load(path_.toStdString()), CPostIts::LoadResult::Loaded);
    QCOMPARE(saved.size(), size_t(1));
  }

  void closingWithATextNotAddedAsksQuestion238() {
    auto d = Open();
    QStringList asked;
    bool answer = false;
    // Stands in for the question box: its return decides, false keeping the dialog open with its
    // text.
    d->confirmClose = [&](const QString& q) {
      asked << q;
      return answer;
    };
    // Nothing typed: closes at once.
    d->CloseButton()->click();
    QVERIFY(asked.isEmpty());
    QVERIFY(!d->isVisible());

    d->show();
    Type(*d, "Pas encore");
    // The button, close() and Escape each ask the question once, hence three questions.
    for (auto close : std::vector<std::function<void()>>{[&] { d->CloseButton()->click(); },
                                                        [&] { d->close(); },
                                                        [&] { QTest::keyClick(d.get(), Qt::Key_Escape); }}) {
      close();
      QVERIFY(d->isVisible());  // No keeps the dialog and the text
    }
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked.first(), QString("Le post-it n'a pas été ajouté. Voulez-vous réellement fermer"));
    QCOMPARE(d->TextEdit()->toPlainText(), QString("Pas encore"));
    // With yes, the dialog closes and the text not added is dropped, not saved as a post-it.
    answer = true;
    d->CloseButton()->click();
    QVERIFY(!d->isVisible());
    QVERIFY(d->PostIts().empty());
  }

  // The handler records each help topic asked; F1 must ask for 1220 once.
  void f1AsksForTopic1220() {
    QList<int> asked;
    SetHelpHandler([&](int c) { asked << c; });
    auto d = Open();
    QTest::keyClick(d.get(), Qt::Key_F1);
    // Cleared before QCOMPARE, which can return early, since the handler holds a reference to the
    // local list.
    SetHelpHandler(nullptr);
    QCOMPARE(asked, QList<int>({1220}));
  }
};

QTEST_MAIN(PostItDlgTest)
#include "tst_postitdlg.moc"
