// The match sheet: what it shows of the match and its players, its controls' rules, the
// clock stamps, OK writing through the desk and Cancel writing nothing, the player sheets
// and F1.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "PlanningFixture.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "controls/ValidatingEdits.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "view/Drawing.h"
#include "view/MatchDlg.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// Answers without any dialog: yes to every yes/no, No to every yes/no/cancel, and errors are
// dropped, so the document never waits on a prompt during a test.
class NoQuestions : public IQuestionPort {
 public:
  bool AskYesNo(const std::string&) override { return true; }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string&) override {}
};

// Every player made here shares licence, single ranking and club, so detail lines differ only
// where a test changes them, as Day does with player 12's licence.
std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom, const std::string& prenom) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = prenom;
  j->licence = "1234567A";
  j->clastSimple = "15/1";
  j->club = "TC Ville";
  return j;
}

// One day: match 0 (players 11 and 12, winner goes to box 7 of draw 3 this evening),
// match 1 = that next match.
struct Day {
  // Members are built in declaration order, so tmp exists before doc reads its path, and destroyed
  // in reverse, so the document goes before the directory.
  QTemporaryDir tmp;
  CMessageRecorder messages;
  NoQuestions questions;
  // Both document paths point into the temporary directory; messages and questions are declared
  // earlier, so they exist when the document receives them.
  CTressilDoc doc{DocumentPaths{tmp.path().toStdString(), tmp.path().toStdString()}, messages,
                  questions};
  CMatch* match = nullptr;
  CMatch* next = nullptr;

  Day() {
    doc.tournoi.courts = {"Court 1", "Court 2", "Court 3"};
    doc.tournoi.type = "FFT";
    doc.tournoi.date = "Lundi 12/07/2010";
    auto& borg = doc.joueurs.Append(Player(11, "BORG", "Bjorn"));
    borg.solde = 12.5f;
    // Three bits set, which the sheet shows as 3 entries.
    borg.inscription = 0b1011;
    borg.bCertificat = 1;
    // Player 12 without a licence: his details line shows dashes in its place.
    doc.joueurs.Append(Player(12, "DE LA ROCHE", "Yannick")).licence = "";
    auto first = NewMatch(doc.matches, "09:00", "Court 1", 11, 12);
    first->labelEpr = "SM";
    first->labelEprDesc = "Simple Messieurs";
    first->labelTab = "Tableau A";
    first->boite.formatMatch = 'B';
    first->boite.date = "12/07/2010";
    // Player 2's notice value 2 is shown on the sheet as "Convocation répondeur" in red.
    first->boite.bPrevenu2 = 2;
    first->bEntrant1 = 1;
    first->iEpreuve = 1;
    // The winner's next box: draw 3, box 7 at 18:00 on the same date, which the second match below
    // carries as its own iTableau and id.
    first->prochain.date = "12/07/2010";
    first->prochain.heure = "18:00";
    first->prochain.iTableau = 3;
    first->prochain.id = 7;
    auto second = NewMatch(doc.matches, "18:00", "Court 2", -1, -1);
    second->iEpreuve = 1;
    second->boite.iTableau = 3;
    second->boite.id = 7;
    second->boite.date = "12/07/2010";
    // The pointers below assume the 09:00 match sits at index 0 and the 18:00 one at index 1 after
    // these two inserts.
    doc.matches.InsertByTime(std::move(first));
    doc.matches.InsertByTime(std::move(second));
    match = &doc.matches[0];
    next = &doc.matches[1];
    // Cleared so each test starts unmodified; cancelWritesNothing relies on this to see that
    // Cancel leaves the flag down.
    doc.SetModifiedFlag(false);
  }
  // Serialises tournament, matches and players into one string, so two calls compare whole-day
  // states byte for byte.
  std::string Bytes() { return StoreDayArchive(doc.tournoi, doc.matches, doc.joueurs); }
};

void Click(QCheckBox* box) { box->click(); }

// Steps of the controls' table: "w1", "w2" (winner boxes), "wo", "ab", "vd", "launch",
// "type:TEXT" (typed into the score field).
void Do(CMatchDlg& dlg, const QString& step) {
  if (step == "w1") Click(dlg.Player(1).winner);
  if (step == "w2") Click(dlg.Player(2).winner);
  if (step == "wo") Click(dlg.Walkover());
  if (step == "ab") Click(dlg.Retired());
  if (step == "vd") Click(dlg.Defaulted());
  if (step == "launch") Click(dlg.Launched());
  // The field is focused and cleared first, so "type:64" leaves exactly the digits 64, whatever a
  // previous step typed.
  if (step.startsWith("type:")) {
    dlg.Score()->setFocus();
    dlg.Score()->clear();
    QTest::keyClicks(dlg.Score(), step.mid(5));
  }
}

}  // namespace

class MatchDlgTest : public QObject {
  Q_OBJECT
  CFixedClock clock_{LocalTime{2010, 7, 12, 10, 5, 0, 1}};

 private Q_SLOTS:
  void initTestCase() {
    // Stored settings are cleared and the fixed clock installed before any dialog exists; every
    // stamp the tests expect, 10:05, comes from that clock.
    Settings().ClearSettings();
    SetClock(&clock_);
  }
  // Uninstalled so the global clock no longer refers to this member once the tests are over.
  void cleanupTestCase() { SetClock(nullptr); }

  // The forecast as the desk sees it: a line on the sheet of every match not started, "vers"
  // on the box only when 15 minutes or more from the plan, both moving with the clock.
  void showsTheExpectedStartOnTheSheetAndTheBox() {
    Day day;
    // The first match is on court since 09:00, so it gets no forecast line on its sheet.
    day.match->heureLancement = "09:00";
    day.match->courtLancement = "Court 1";
    auto queued = NewMatch(day.doc.matches, "09:30", "Court 1", 13, 14);
    queued->boite.id = 9;
    queued->boite.formatMatch = 'B';  // 90 minutes by default
    // InsertByTime's returned position is used to reach the inserted match inside the list.
    CMatch& behind = day.doc.matches[day.doc.matches.InsertByTime(std::move(queued))];
    day.doc.SetModifiedFlag(true);  // at 10:05

    // A fresh dialog per call; a hidden estimate label gives an empty string, so "nothing shown"
    // compares as QString().
    const auto sheetLine = [&](CMatch& m) {
      CMatchDlg dlg(nullptr, day.doc, m);
      return dlg.Estimate()->isHidden() ? QString() : dlg.Estimate()->text();
    };
    // The match on court started at 09:00 with format B's 90 minutes, giving an end of 10:30 for
    // the match queued behind it on Court 1, whose plan was 09:30.
    QCOMPARE(sheetLine(behind), QString::fromUtf8("Horaire estimé : vers 10:30"));
    QCOMPARE(sheetLine(*day.next), QString::fromUtf8("Horaire estimé : vers 18:00"));
    QCOMPARE(sheetLine(*day.match), QString());  // on court: nothing to forecast

    // The view paints into an off-screen image while a recorder keeps every text drawn, so a box's
    // "vers" line is searched as text, not read from pixels.
    CTressilView view;
    view.SetDocument(day.doc);
    CTextRecorder texts;
    view.SetTextRecorder(&texts);
    // Each paint clears the recorder first, so a search only sees the latest drawing.
    const auto paint = [&] {
      texts.Clear();
      QImage img(900, 1200, QImage::Format_RGB32);
      QPainter p(&img);
      view.OnDraw(p);
    };
    paint();
    QVERIFY(texts.Contains(QStringLiteral("vers 10:30")));
    QVERIFY2(!texts.Contains(QStringLiteral("vers 18:00")), "on time: the box says nothing");

    // The match on court runs past its 90 minutes: expected to end soon, the next later.
    clock_.Set(LocalTime{2010, 7, 12, 10, 40, 0, 1});
    // At 10:40 the 10:30 end has passed, so the forecast moves and RefreshForecast returns true.
    QVERIFY(day.doc.RefreshForecast(clock_.Now()));
    paint();
    QVERIFY(texts.Contains(QStringLiteral("vers 10:50")));
    QCOMPARE(sheetLine(behind), QString::fromUtf8("Horaire estimé : vers 10:50"));
    QVERIFY2(!day.doc.RefreshForecast(clock_.Now()), "nothing moved: nothing to tell");
    // Back to 10:05 so later slots read the same time the other expectations use.
    clock_.Set(LocalTime{2010, 7, 12, 10, 5, 0, 1});
  }

  void opensOnTheMatchAndItsPlayers() {
    Day day;
    CMatch& m = *day.match;
    m.heureArrivee2 = "08:50";
    m.heureLancement = "09:05";
    m.courtLancement = "Court 2";
    m.boite.note = "Balles neuves";
    CMatchDlg dlg(nullptr, day.doc, m);
    QCOMPARE(dlg.windowTitle(), QString("Fiche match"));
    QCOMPARE(dlg.Banner()->Title(), QString::fromUtf8("Catégorie Simple Messieurs - Tableau A"));
    QCOMPARE(dlg.PlannedTime()->text(), QString("09:00"));
    QCOMPARE(dlg.PlannedCourt()->text(), QString("Court 1"));
    QCOMPARE(dlg.Category()->text(), QString("SM"));
    QCOMPARE(dlg.Format()->text(), QString("B"));
    QCOMPARE(dlg.Draw()->text(), QString("Tableau A"));
    QVERIFY(dlg.Launched()->isChecked());
    QCOMPARE(dlg.Launched()->text(), QString("09:05"));
    // All three tournament courts are listed, and the launch court "Court 2" is shown rather than
    // the planned "Court 1".
    QCOMPARE(dlg.CourtUsed()->count(), 3);
    QCOMPARE(dlg.CourtUsed()->currentText(), QString("Court 2"));
    QVERIFY(dlg.CourtUsed()->isEnabled());
    QVERIFY(!dlg.Player(1).arrived->isChecked());
    QVERIFY(dlg.Player(2).arrived->isChecked());
    QCOMPARE(dlg.Player(2).arrived->text(), QString("08:50"));
    QVERIFY(!dlg.Player(1).entrant->isHidden());
    QVERIFY(dlg.Player(2).entrant->isHidden());
    QCOMPARE(dlg.Note()->toPlainText(), QString("Balles neuves"));
    QCOMPARE(dlg.NextMatch()->text(), QString("Ce soir 18:00"));
    QVERIFY(!dlg.Told()->isEnabled());  // no winner yet
    QVERIFY(!dlg.NoWinnerIcon()->isHidden());
    QVERIFY(dlg.EndTime()->isHidden());

    // Players: name, details, balance, entries, certificate, the sheet's tooltip.
    QCOMPARE(dlg.Player(1).name->text(), QString("BORG Bjorn"));
    QCOMPARE(dlg.Player(1).details->text(), QString("1234567A - 15/1 - TC Ville"));
    // An empty licence shows as a row of dashes ahead of ranking and club.
    QCOMPARE(dlg.Player(2).details->text(), QString("----------------- - 15/1 - TC Ville"));
    QCOMPARE(dlg.Player(1).balance->text(), QString("12.50"));
    // Player 1's balance of 12.50 is drawn in pure red.
    QCOMPARE(dlg.Player(1).balance->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(dlg.Player(1).entries->text(), QString("3"));
    // The certificate icon id follows bCertificat: 273 for player 1, who has one, 274 for player
    // 12, who has none.
    QCOMPARE(dlg.Player(1).certificate->property("iconId").toInt(), 273);
    QCOMPARE(dlg.Player(2).certificate->property("iconId").toInt(), 274);
    QVERIFY(dlg.Player(1).sheet->isEnabled());
    QVERIFY(dlg.Player(1).sheet->TooltipText().contains("Ouvrir la fiche de BORG Bjorn"));
    // Winner boxes show the surname in title case, so "DE LA ROCHE" reads "De La Roche".
    QCOMPARE(dlg.Player(1).winner->text(), QString("Borg"));
    QCOMPARE(dlg.Player(2).winner->text(), QString("De La Roche"));
    // Notification: player 1 told, player 2 on the answering machine.
    QVERIFY(dlg.Player(1).notNotified->isHidden());
    QVERIFY(!dlg.Player(2).notNotified->isHidden());
    QCOMPARE(dlg.Player(2).notified->text(), QString::fromUtf8("Convocation répondeur"));
    QCOMPARE(dlg.Player(2).notified->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }

  // Each row gives the stored score, what the score field shows once the trailing outcome word is
  // cut off, and which outcome box that word ticks.
  void storedResultOpensSplit_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("outcome");  // "", "wo", "ab", "vd"
    QTest::newRow("retired") << "6/4 3/2 AB" << "6/4 3/2" << "ab";
    QTest::newRow("walk-over") << "WO" << "" << "wo";
    QTest::newRow("defaulting winner") << "6/4 6/4 VD" << "6/4 6/4" << "vd";
    QTest::newRow("plain") << "6/4 6/4" << "6/4 6/4" << "";
  }
  void storedResultOpensSplit() {
    QFETCH(QString, stored);
    QFETCH(QString, field);
    QFETCH(QString, outcome);
    Day day;
    day.match->boite.score = stored.toStdString();
    day.match->boite.vainqueur = 11;
    day.match->heureFin = "10:30";
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    QVERIFY(dlg.Player(1).winner->isChecked());
    QCOMPARE(dlg.Score()->text().trimmed(), field);  // cut before the outcome
    QCOMPARE(dlg.Walkover()->isChecked(), outcome == "wo");
    QCOMPARE(dlg.Retired()->isChecked(), outcome == "ab");
    QCOMPARE(dlg.Defaulted()->isChecked(), outcome == "vd");
    QVERIFY(dlg.Score()->isEnabled());
    QVERIFY(!dlg.EndTime()->isHidden());
    QCOMPARE(dlg.EndTime()->text(), QString("10:30"));
    QVERIFY(dlg.Told()->isEnabled());
    // Validated untouched: the stored result stays as it was.
    dlg.accept();
    QCOMPARE(QString::fromStdString(day.match->boite.score), stored);
    QCOMPARE(int(day.match->boite.vainqueur), 11);
  }

  // Each row plays its steps on a fresh dialog and gives the state expected after the last one;
  // the outcome boxes exclude each other, and the result controls are enabled only while a winner
  // is ticked.
  void controlRules_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("winner");   // "", "1", "2"
    QTest::addColumn<bool>("resultOn");    // score and outcomes enabled, end time shown
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("outcome");  // the outcome box checked, "" none
    QTest::newRow("nothing done") << QStringList{} << "" << false << "" << "";
    QTest::newRow("winner 1") << QStringList{"w1"} << "1" << true << "" << "";
    QTest::newRow("winner 2 unticks winner 1") << QStringList{"w1", "w2"} << "2" << true << ""
                                               << "";
    QTest::newRow("unticking the winner empties the result")
        << QStringList{"w1", "type:64", "ab", "w1"} << "" << false << "" << "";
    QTest::newRow("wo empties the score") << QStringList{"w1", "type:64", "wo"} << "1" << true
                                          << "" << "wo";
    QTest::newRow("a typed score unticks wo") << QStringList{"w1", "wo", "type:6"} << "1" << true
                                              << "6" << "";
    QTest::newRow("ab then vd: vd alone") << QStringList{"w2", "ab", "vd"} << "2" << true << ""
                                          << "vd";
    QTest::newRow("vd then wo: wo alone") << QStringList{"w2", "vd", "wo"} << "2" << true << ""
                                          << "wo";
    // Unlike wo, which empties the score, ab replacing vd keeps the typed 64.
    QTest::newRow("vd then ab: ab alone, score kept")
        << QStringList{"w1", "type:64", "vd", "ab"} << "1" << true << "64" << "ab";
    QTest::newRow("launched, then a winner") << QStringList{"launch", "w2"} << "2" << true << ""
                                             << "";
  }
  void controlRules() {
    QFETCH(QStringList, steps);
    QFETCH(QString, winner);
    QFETCH(bool, resultOn);
    QFETCH(QString, score);
    QFETCH(QString, outcome);
    Day day;
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    dlg.show();
    // Shown and exposed so the keys typed by Do reach the score field, which must hold the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (const QString& step : steps) Do(dlg, step);
    QCOMPARE(dlg.Player(1).winner->isChecked(), winner == "1");
    QCOMPARE(dlg.Player(2).winner->isChecked(), winner == "2");
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.Score(), dlg.Walkover(), dlg.Retired(),
                                                     dlg.Defaulted()})
      QCOMPARE(w->isEnabled(), resultOn);
    // End time, its caption and the no-winner icon switch together with resultOn.
    QCOMPARE(dlg.EndTime()->isVisible(), resultOn);
    QCOMPARE(dlg.EndCaption()->isVisible(), resultOn);
    QCOMPARE(dlg.NoWinnerIcon()->isVisible(), !resultOn);
    QCOMPARE(dlg.Told()->isEnabled(), resultOn);  // the next match has a date
    QCOMPARE(dlg.Score()->text(), score);
    QCOMPARE(dlg.Walkover()->isChecked(), outcome == "wo");
    QCOMPARE(dlg.Retired()->isChecked(), outcome == "ab");
    QCOMPARE(dlg.Defaulted()->isChecked(), outcome == "vd");
    if (resultOn) {
      // A winner stamps the end and ticks the launch box without stamping it.
      QCOMPARE(dlg.EndTime()->text(), QString("10:05"));
      QVERIFY(dlg.Launched()->isChecked());
      // The launch text reads 10:05 only when the launch box itself was clicked; a winner alone
      // ticks it with no time.
      QCOMPARE(dlg.Launched()->text(), QString(steps.contains("launch") ? "10:05" : ""));
    }
    // The court list follows the launch box's own clicks, never a winner.
    QCOMPARE(dlg.CourtUsed()->isEnabled(), steps.contains("launch"));
    // resultEdited is true once any winner box was clicked, even when a later click unticks it, as
    // in the "unticking" row.
    QCOMPARE(dlg.Values().resultEdited, steps.contains("w1") || steps.contains("w2"));
  }

  // With player 2 unknown (-1), launch, both winner boxes, and player 2's arrival and sheet are
  // locked, while player 1's sheet still opens.
  void unknownPlayerLocksLaunchAndWinners() {
    Day day;
    day.match->iJoueur2 = -1;
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    QVERIFY(!dlg.Launched()->isEnabled());
    QVERIFY(!dlg.Player(1).winner->isEnabled());
    QVERIFY(!dlg.Player(2).winner->isEnabled());
    QVERIFY(dlg.Player(1).sheet->isEnabled());
    QVERIFY(!dlg.Player(2).sheet->isEnabled());
    QVERIFY(!dlg.Player(2).arrived->isEnabled());
    QVERIFY(dlg.Player(2).name->text().isEmpty());
  }

  // Each toggle stamps 10:05 when ticked and clears when unticked; unticking the launch also
  // disables and empties the court list.
  void clicksStampTheClock() {
    Day day;
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    QVERIFY(!dlg.CourtUsed()->isEnabled());
    Click(dlg.Player(1).arrived);
    QCOMPARE(dlg.Player(1).arrived->text(), QString("10:05"));
    Click(dlg.Player(1).arrived);
    QCOMPARE(dlg.Player(1).arrived->text(), QString());
    Click(dlg.Launched());
    QCOMPARE(dlg.Launched()->text(), QString("10:05"));
    QVERIFY(dlg.CourtUsed()->isEnabled());
    // Launching preselects the planned court.
    QCOMPARE(dlg.CourtUsed()->currentText(), QString("Court 1"));
    Click(dlg.Launched());
    QCOMPARE(dlg.Launched()->text(), QString());
    QVERIFY(!dlg.CourtUsed()->isEnabled());
    QCOMPARE(dlg.CourtUsed()->currentText(), QString());
    QVERIFY(dlg.PostponedLabel()->isHidden());
    Click(dlg.Postponed());
    QVERIFY(!dlg.PostponedLabel()->isHidden());
    Click(dlg.Postponed());
    QVERIFY(dlg.PostponedLabel()->isHidden());
  }

  void okWritesThroughTheDesk() {
    Day day;
    CMatch& m = *day.match;
    CMatchDlg dlg(nullptr, day.doc, m);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Click(dlg.Player(1).arrived);
    Click(dlg.Player(2).arrived);
    Click(dlg.Launched());
    // Index 2 of the three courts is "Court 3".
    dlg.CourtUsed()->setCurrentIndex(2);
    Do(dlg, "w1");
    // The digits are read in pairs, 6 4 and 3 6, and the lone 1 ends as 1/0, giving the stored
    // "6/4 3/6 1/0".
    Do(dlg, "type:64361");
    // Ticking "told" sets bPrevenu to 1 on this match and, for the winner, bPrevenu1 on the next
    // one.
    Click(dlg.Told());
    dlg.Note()->setPlainText("Pluie");
    dlg.OkButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m.heureArrivee1, std::string("10:05"));
    QCOMPARE(m.heureArrivee2, std::string("10:05"));
    QCOMPARE(m.heureLancement, std::string("10:05"));
    QCOMPARE(m.courtLancement, std::string("Court 3"));
    QCOMPARE(m.heureFin, std::string("10:05"));
    QCOMPARE(int(m.boite.vainqueur), 11);
    QCOMPARE(m.boite.score, std::string("6/4 3/6 1/0"));
    QCOMPARE(m.boite.bPrevenu, 1);
    QCOMPARE(m.boite.note, std::string("Pluie"));
    QVERIFY(day.doc.IsModified());
    // The winner goes on to this evening's match, told.
    QCOMPARE(int(day.next->iJoueur1), 11);
    QCOMPARE(int(day.next->boite.bPrevenu1), 1);
  }

  // Every change made on the sheet is dropped by Cancel: the serialised day is byte-identical and
  // the modified flag stays clear.
  void cancelWritesNothing() {
    Day day;
    const std::string before = day.Bytes();
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    Click(dlg.Player(1).arrived);
    Click(dlg.Launched());
    Do(dlg, "w2");
    Do(dlg, "type:63");
    Click(dlg.Postponed());
    dlg.Note()->setPlainText("x");
    dlg.CancelButton()->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(day.Bytes(), before);
    QVERIFY(!day.doc.IsModified());
  }

  void playerSheetButtonsShowThePlayerAgain() {
    Day day;
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    QList<int> opened;
    // The replacement sheet zeroes the balance and reports success, so the dialog must reread the
    // player and redraw his lines.
    dlg.openPlayerSheet = [&](std::int16_t id) {
      opened << id;
      day.doc.joueurs.FindById(id)->solde = 0;  // paid in the sheet
      return true;
    };
    dlg.Player(1).sheet->click();
    QCOMPARE(opened, QList<int>{11});
    QCOMPARE(dlg.Player(1).balance->text(), QString("0.00"));
    // Nothing due: not in red.
    QVERIFY(dlg.Player(1).balance->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
    dlg.Player(2).sheet->click();
    // Player 2's sheet opens too, although he has no licence.
    QCOMPARE(opened, (QList<int>{11, 12}));
  }

  void f1AsksForTopic1205() {
    QList<int> asked;
    // The help handler is cleared before the check, so a failed QCOMPARE, which returns at once,
    // cannot leave it capturing the local list.
    SetHelpHandler([&](int context) { asked << context; });
    Day day;
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    QTest::keyClick(&dlg, Qt::Key_F1);
    SetHelpHandler(nullptr);
    QCOMPARE(asked, QList<int>{1205});
  }

  // Markup in names and notes from the file shows as typed: labels are plain text, the tooltip
  // escapes it as HTML entities, and the winner box doubles & so it is not taken as a mnemonic.
  void textsFromTheFileStayPlain() {
    Day day;
    day.doc.joueurs.FindById(11)->nom = "<b>BORG</b> & Co";
    day.match->boite.note = "<i>note</i>";
    CMatchDlg dlg(nullptr, day.doc, *day.match);
    QCOMPARE(dlg.Player(1).name->textFormat(), Qt::PlainText);
    QCOMPARE(dlg.Player(1).name->text(), QString("<b>BORG</b> & Co Bjorn"));
    QCOMPARE(dlg.Note()->toPlainText(), QString("<i>note</i>"));
    QVERIFY(dlg.Player(1).sheet->TooltipText().contains("&lt;b&gt;BORG&lt;/b&gt; &amp; Co"));
    QCOMPARE(dlg.Player(1).winner->text(), QString("<b>borg</b> && Co"));
  }
};

QTEST_MAIN(MatchDlgTest)
#include "tst_matchdlg.moc"
