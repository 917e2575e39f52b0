// The desk's work in the planning view, in the main window: clicks and the status bar,
// the match commands with their rules in the menu and the context menu, the sheets opened
// through their hooks, the day replaced, an action posted from another thread, and the two
// timers.
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QtTest>
#include <thread>

#include "PlanningFixture.h"
#include "app/Commands.h"
#include "app/DeskPump.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "document/DeskAction.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Clock.h"
#include "model/Joueurs.h"
#include "rules/PostItStep.h"
#include "text/Strings.h"
#include "view/TressilView.h"
#include "GuiTestUtil.h"

using namespace tressil;
using namespace tressil::test;

namespace {

// Grid points of the boxes below (column 0 = x 50..229; 09:00 = y 80..170, middle 125).
const QPoint kPlayer1(100, 90);
// kPlayer2 lies in the lower half of the 09:00 box (80..170, middle 125); kPlayer1 lies in the
// upper half.
const QPoint kPlayer2(100, 160);
// This point hits no box in any of the days these tests build.
const QPoint kNowhere(100, 700);

// Records the time it is given on each run, so a test can see whether the check tick ran it and
// with which clock time.
class PostItRecorder : public IPostItStep {
 public:
  std::vector<LocalTime> ticks;
  void RunPostItStep(const LocalTime& now) override { ticks.push_back(now); }
};

// A question port that notes what the view still points at when the day is questioned.
class QuestionsSeeingTheView : public IQuestionPort {
 public:
  // Must be set before the port is asked, because Note reads the view's selection through it.
  CTressilView* view = nullptr;
  int asked = 0;
  // Becomes true if the view still had a current match or a selected player at the moment a
  // question was asked.
  bool selectionWhenAsked = false;
  // The comma operator notes the question first, then answers yes.
  bool AskYesNo(const std::string&) override { return Note(), true; }
  // Notes the question, then answers No.
  Answer AskYesNoCancel(const std::string&) override { return Note(), Answer::No; }
  void ReportError(const std::string&) override {}
  void Note() {
    ++asked;
    selectionWhenAsked = view->CurrentMatch() || view->SelectedPlayer() >= 0;
  }
};

// Builds a player with fixed licence, ranking and club; solde defaults to zero, and only player 11
// gets 12.5, which the arrival test treats as money due.
std::unique_ptr<CJoueur> Player(std::int16_t id, const std::string& nom, float solde = 0) {
  auto j = std::make_unique<CJoueur>();
  j->id = id;
  j->nom = nom;
  j->prenom = "Jean";
  j->solde = solde;
  j->licence = "1234567A";
  j->clastSimple = "15/1";
  j->club = "TC Ville";
  return j;
}

}  // namespace

// One shown desk serves every test; each test rebuilds its day with NewDay, so no state is carried
// from one test to the next.
class DeskTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilView* View() { return desk_.View(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  QString Status() { return Frame()->statusBar()->currentMessage(); }

  // A fresh day: Court 1 at 09:00 (players 11 and 12), Court 2 at 09:00 (21 and 22).
  CMatch& NewDay(std::vector<std::string> courts = {"Court 1", "Court 2", "Court 3"}) {
    // The day is reset, then players and matches are added before ShowDay, so the view draws the
    // complete day; matches[0] is the Court 1 match that column 0 shows.
    desk_.ResetDay(std::move(courts));
    CTressilDoc& doc = Doc();
    // The tournament type is passed to GetSummary, so the expected status text depends on it.
    doc.tournoi.type = "FFT";
    doc.joueurs.Append(Player(11, "BORG", 12.5f));
    doc.joueurs.Append(Player(12, "NOAH"));
    doc.joueurs.Append(Player(21, "LENDL"));
    doc.joueurs.Append(Player(22, "WILANDER"));
    Add("09:00", "Court 1", 11, 12);
    Add("09:00", "Court 2", 21, 22);
    desk_.ShowDay();
    return doc.matches[0];
  }
  CMatch& Add(const std::string& heure, const std::string& court, std::int16_t j1,
              std::int16_t j2) {
    // Every match gets the same event, table and format 'B', which the match summary in the status
    // bar quotes.
    auto m = NewMatch(Doc().matches, heure, court, j1, j2);
    m->labelEprDesc = "Simple Messieurs";
    m->labelTab = "Tableau A";
    m->boite.formatMatch = 'B';
    return desk_.Place(std::move(m));
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    // The point is in viewport coordinates, the same grid as the constants above.
    QTest::mouseClick(View()->viewport(), button, {}, p);
  }
  // What the context menu shows, by command id (the launch popup's items included).
  struct MenuState {
    // Keyed by the command id stored in each action's data; items from the launch popup are added
    // after the top-level ones.
    QMap<int, QAction*> items;
    QMenu* launch = nullptr;
    // Owns the built menu; launch and items point into it and stay valid only while this struct
    // lives.
    std::unique_ptr<QMenu> menu;
  };
  // BuildContextMenu returns null when there is no current match; the caller then gets an empty
  // state. Otherwise ownership of the menu passes here.
  MenuState ContextMenu() {
    MenuState s;
    s.menu.reset(View()->BuildContextMenu());
    if (!s.menu) return s;
    for (QAction* a : s.menu->actions()) {
      // If more than one action carries a submenu, the last one becomes launch.
      if (a->menu()) s.launch = a->menu();
      if (a->data().isValid()) s.items[a->data().toInt()] = a;
    }
    // Court items and the launch entries live only in the popup, so they are read from it as well.
    if (s.launch)
      for (QAction* a : s.launch->actions())
        if (a->data().isValid()) s.items[a->data().toInt()] = a;
    return s;
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(desk_.Start(false));
  }
  void cleanupTestCase() {
    desk_.Stop();
  }
  // Runs before each test: clears the sheet hooks so that a lambda capturing a finished test's
  // locals is never called.
  void init() {
    View()->openPlayerSheet = nullptr;
    View()->openMatchSheet = nullptr;
  }

  // A left click on a player's half makes the match current, selects that player, and shows the
  // player's summary in the status bar.
  void clickShowsTheSummaryInPaneZero() {
    CMatch& m = NewDay();
    Click(kPlayer1);
    QCOMPARE(View()->CurrentMatch(), &m);
    QCOMPARE(int(View()->SelectedPlayer()), 11);
    QCOMPARE(Status(), QString::fromStdString(Doc().joueurs.GetSummary(11, "FFT")));
    QVERIFY(Status().startsWith("BORG Jean - "));
    // Only the clicked half is flagged.
    QVERIFY(m.bSelection1 && !m.bSelection2);

    // A half without a player: the match's own summary, by state.
    m.iJoueur2 = -1;
    Click(kPlayer2);
    QCOMPARE(int(View()->SelectedPlayer()), -1);
    QCOMPARE(Status(), QString::fromUtf8("Epreuve: Simple Messieurs   Tableau: Tableau A   "
                                         "Format: B    ( Match prévu: 09:00 )"));
    QVERIFY(m.bSelection);
    // The end of the summary follows the state: planned, then launched (launch time), then
    // finished once a score and an end time are both set.
    m.heureLancement = "09:10";
    Click(kPlayer2);
    QVERIFY(Status().endsWith(QString::fromUtf8("( Match lancé: 09:10 )")));
    m.boite.score = "6/0 6/0";
    m.heureFin = "10:40";
    Click(kPlayer2);
    QVERIFY(Status().endsWith(QString::fromUtf8("( Match terminé: 10:40 )")));

    // Nothing under the pointer: the idle text, and no current match.
    Click(kNowhere);
    // The idle text "Prêt" replaces the summary, and the match loses its selection flag.
    QCOMPARE(Status(), QString::fromUtf8("Prêt"));
    QCOMPARE(View()->CurrentMatch(), nullptr);
    QVERIFY(!m.bSelection);

    // A menu prompt, then the idle text once the menu is left.
    QStatusTipEvent prompt(QStringLiteral("Ouvrir la fiche"));
    // A status tip replaces the message; an empty tip brings back the idle text rather than
    // leaving the bar blank.
    QCoreApplication::sendEvent(Frame(), &prompt);
    QCOMPARE(Status(), QString("Ouvrir la fiche"));
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(Frame(), &none);
    QCOMPARE(Status(), QString::fromUtf8("Prêt"));
  }

  // Each row sets both arrival times, the launch time and whether a winner is set, then the point
  // to click and the expected state of the arrival and launch commands.
  void commandRules_data() {
    QTest::addColumn<QString>("arrivee1");
    QTest::addColumn<QString>("arrivee2");
    QTest::addColumn<QString>("lancement");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<bool>("arrivedEnabled");
    QTest::addColumn<bool>("arrivedChecked");
    QTest::addColumn<bool>("launchEnabled");
    QTest::addColumn<QString>("launchText");
    const QString planned = "&Court prévu", cancel = "&Annuler";
    // Nobody has arrived: arrival can be stamped; launch stays disabled.
    QTest::newRow("planned, player 1") << "" << "" << "" << false << kPlayer1 << true << false
                                       << false << planned;
    QTest::newRow("player 2 arrived") << "" << "09:50" << "" << false << kPlayer2 << true << true
                                      << false << planned;
    // Both players have arrived: the launch items open.
    QTest::newRow("waiting") << "09:40" << "09:50" << "" << false << kPlayer1 << true << true
                             << true << planned;
    // Once launched, the arrival can no longer change and the planned-court item becomes
    // "&Annuler".
    QTest::newRow("in progress") << "09:40" << "09:50" << "10:00" << false << kPlayer1 << false
                                 << true << true << cancel;
    // Launched although player 2 never came: clicking player 2 shows an unchecked arrival that can
    // no longer be set.
    QTest::newRow("launched, player 2 never came")
        << "09:40" << "" << "10:00" << false << kPlayer2 << false << false << true << cancel;
    // Its launch time is the real one: a closed match is launched from no menu.
    QTest::newRow("closed, both arrived") << "09:40" << "09:50" << "10:00" << true << kPlayer1
                                          << false << true << false << planned;
  }
  void commandRules() {
    QFETCH(QString, arrivee1);
    QFETCH(QString, arrivee2);
    QFETCH(QString, lancement);
    QFETCH(bool, closed);
    QFETCH(QPoint, click);
    QFETCH(bool, arrivedEnabled);
    QFETCH(bool, arrivedChecked);
    QFETCH(bool, launchEnabled);
    QFETCH(QString, launchText);
    CMatch& m = NewDay();
    m.heureArrivee1 = arrivee1.toStdString();
    m.heureArrivee2 = arrivee2.toStdString();
    m.heureLancement = lancement.toStdString();
    // Setting a winner closes the match.
    if (closed) m.boite.vainqueur = 11;
    // A right click also makes the match under the pointer current.
    Click(click, Qt::RightButton);
    QCOMPARE(View()->CurrentMatch(), &m);

    MenuState menu = ContextMenu();
    // The launch popup is built even when it is disabled.
    QVERIFY(menu.launch);
    QCOMPARE(menu.items[ID_PLAYER_ARRIVED]->isEnabled(), arrivedEnabled);
    QCOMPARE(menu.items[ID_PLAYER_ARRIVED]->isChecked(), arrivedChecked);
    QVERIFY(menu.items[ID_PLAYER_SHEET]->isEnabled());
    QVERIFY(menu.items[ID_MATCH_SHEET]->isEnabled());
    QCOMPARE(menu.launch->isEnabled(), launchEnabled);
    QCOMPARE(menu.items[ID_LAUNCH_PLANNED]->text(), launchText);

    // The main menu follows the same rules.
    Frame()->UpdateCommandUI();
    QCOMPARE(Frame()->Action(ID_PLAYER_ARRIVED)->isEnabled(), arrivedEnabled);
    QCOMPARE(Frame()->Action(ID_PLAYER_ARRIVED)->isChecked(), arrivedChecked);
    QCOMPARE(Frame()->Action(ID_LAUNCH_PLANNED)->isEnabled(), launchEnabled);
    QCOMPARE(Frame()->Action(ID_LAUNCH_OTHER)->isEnabled(), launchEnabled);
    QCOMPARE(Frame()->Action(ID_LAUNCH_PLANNED)->text(), launchText);
    QVERIFY(Frame()->Action(ID_MATCH_SHEET)->isEnabled());
    QVERIFY(Frame()->Action(ID_PLAYER_SHEET)->isEnabled());

    // A refused command changes nothing.
    const std::string before = StoreDayArchive(Doc().tournoi, Doc().matches, Doc().joueurs);
    // The court entry here is one of the launch popup's court items; RunCommand returns false when
    // it refuses.
    for (int id : {int(ID_LAUNCH_PLANNED), int(ID_LAUNCH_OTHER), CTressilView::kFirstCourtCommand + 1})
      if (!launchEnabled) QVERIFY(!View()->RunCommand(id));
    if (!arrivedEnabled) QVERIFY(!View()->RunCommand(ID_PLAYER_ARRIVED));
    QCOMPARE(StoreDayArchive(Doc().tournoi, Doc().matches, Doc().joueurs), before);
  }

  // A right click on empty space leaves no current match, so there is no context menu and all five
  // match commands are disabled.
  void noMatchNoMenuAndNothingEnabled() {
    NewDay();
    Click(kNowhere, Qt::RightButton);
    QVERIFY(!View()->BuildContextMenu());
    Frame()->UpdateCommandUI();
    for (int id : {ID_PLAYER_ARRIVED, ID_PLAYER_SHEET, ID_MATCH_SHEET, ID_LAUNCH_PLANNED,
                   ID_LAUNCH_OTHER})
      QVERIFY2(!Frame()->Action(id)->isEnabled(), qPrintable(QString::number(id)));
  }

  // Court 1 is taken by another match launched on "court 1" in lower case, so court names match
  // regardless of case but only as whole names: "Court 10" stays free.
  void courtItemsCheckedByWholeName() {
    CMatch& m = NewDay({"Court 1", "Court 10", "Central"});
    m.heureArrivee1 = "09:40";
    m.heureArrivee2 = "09:50";
    CMatch& other = Doc().matches[1];
    other.heureLancement = "09:30";
    other.courtLancement = "court 1";  // another case: the same court
    // The free courts are worked out while drawing, so a grab forces a paint first.
    View()->viewport()->grab();        // a drawing takes the free courts
    QCOMPARE(View()->FreeCourts(), (QStringList{"Central", "Court 10"}));
    Click(kPlayer1, Qt::RightButton);
    MenuState menu = ContextMenu();
    QStringList texts;
    for (QAction* a : menu.launch->actions()) {
      texts << (a->isSeparator() ? "-" : a->text());
      // Court items carry ids between 1000 and 1010; only the match's planned court is checked.
      if (a->data().toInt() > 1000 && a->data().toInt() < 1010)
        QCOMPARE(a->isChecked(), a->text() == "Court 1");
    }
    // The popup lists the planned-court item, every court in day order between separators, then
    // "&Autre court ...".
    QCOMPARE(texts, (QStringList{"&Court prévu", "-", "Court 1", "Court 10", "Central", "-",
                                 "&Autre court ..."}));
    // A court in use can still be chosen.
    menu.items[1001]->trigger();
    // 10:05 is the desk clock's time in this fixture, the same time the check tick passes to the
    // post-it step.
    QCOMPARE(m.heureLancement, std::string("10:05"));
    QCOMPARE(m.courtLancement, std::string("Court 1"));
    QVERIFY(Doc().IsModified());
  }

  // A double click opens the match sheet for the match under the pointer and selects the match as
  // a whole; the cancelled sheet leaves the document unmodified.
  void doubleClickOpensTheMatchSheet() {
    CMatch& m = NewDay();
    QList<CMatch*> opened;
    View()->openMatchSheet = [&](CMatch& match) {
      opened << &match;
      return false;
    };
    QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, kPlayer1);
    QCOMPARE(opened, QList<CMatch*>{&m});
    QCOMPARE(int(View()->SelectedPlayer()), -1);
    QVERIFY(Status().startsWith("Epreuve: Simple Messieurs"));
    QVERIFY(m.bSelection);
    QVERIFY(!Doc().IsModified());
  }

  // Player 11 has a non-zero solde, so the arrival first opens his sheet; the time is stamped only
  // after the sheet closes, even when it is cancelled.
  void arrivalOpensThePlayerSheetFirstWhenMoneyIsDue() {
    CMatch& m = NewDay();
    QList<int> sheets;
    bool stampedBeforeSheet = false;
    View()->openPlayerSheet = [&](std::int16_t id) {
      sheets << id;
      stampedBeforeSheet = !m.heureArrivee1.empty();
      return false;  // cancelled: the arrival is stamped all the same
    };
    Click(kPlayer1);
    QVERIFY(View()->RunCommand(ID_PLAYER_ARRIVED));
    QCOMPARE(sheets, QList<int>{11});
    QVERIFY(!stampedBeforeSheet);
    QCOMPARE(m.heureArrivee1, std::string("10:05"));
    QVERIFY(Doc().IsModified());
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_PLAYER_ARRIVED)->isChecked());

    // Nothing due for player 2: no sheet; the match now waits at position 1.
    Click(kPlayer2);
    Frame()->Action(ID_PLAYER_ARRIVED)->trigger();
    QCOMPARE(sheets.size(), 1);
    QCOMPARE(m.heureArrivee2, std::string("10:05"));
    QCOMPARE(Doc().matches.attente.GetPosition(&m), std::size_t(1));
    // Ticked again: emptied, out of the waiting list.
    Frame()->Action(ID_PLAYER_ARRIVED)->trigger();
    QVERIFY(m.heureArrivee2.empty());
    QCOMPARE(Doc().matches.attente.GetPosition(&m), std::size_t(0));
  }

  // The click point is where the first box ends and the next begins. The first box wins, and
  // because its lower half is empty no player is selected, so the arrival command is refused
  // instead of acting on the next match's player.
  void onlyTheCurrentMatchsOwnPlayersAreActedOn() {
    // Two boxes touching in one column: the first one's lower half is empty.
    CMatch& first = NewDay();
    first.iJoueur2 = -1;
    CMatch& next = Add("10:30", "Court 1", 21, 22);
    // The view is laid out again to include the added match and scrolled to the top, so the click
    // coordinates match the grid.
    Frame()->InitialUpdate();
    View()->ScrollTo({0, 0});
    Click(QPoint(100, 20 + 150));  // 10:30: the end of the first, the top of the next
    QCOMPARE(View()->CurrentMatch(), &first);
    QCOMPARE(int(View()->SelectedPlayer()), -1);
    QVERIFY(!next.bSelection1);
    QVERIFY(!View()->RunCommand(ID_PLAYER_ARRIVED));
    QVERIFY(first.heureArrivee2.empty() && next.heureArrivee1.empty());
  }

  // Update puts the match, with both players arrived, into the waiting list. Launching on the
  // planned court stamps the clock time and the planned court and takes the match out of the list;
  // "&Annuler" then clears both stamps and puts it back at position 1.
  void launchCancelAndOtherCourt() {
    CMatch& m = NewDay();
    m.heureArrivee1 = "09:40";
    m.heureArrivee2 = "09:50";
    Doc().matches.attente.Update(&m);
    Click(kPlayer1);
    Frame()->UpdateCommandUI();
    Frame()->Action(ID_LAUNCH_PLANNED)->trigger();
    QCOMPARE(m.heureLancement, std::string("10:05"));
    QCOMPARE(m.courtLancement, std::string("Court 1"));
    QCOMPARE(Doc().matches.attente.GetPosition(&m), std::size_t(0));
    QCOMPARE(Frame()->Action(ID_LAUNCH_PLANNED)->text(), QString("&Annuler"));
    Frame()->Action(ID_LAUNCH_PLANNED)->trigger();
    QVERIFY(m.heureLancement.empty() && m.courtLancement.empty());
    QCOMPARE(Doc().matches.attente.GetPosition(&m), std::size_t(1));

    // "Autre court ...": stamped, then the sheet; cancelled, the launch stays and counts.
    Doc().SetModifiedFlag(false);
    QStringList launchSeenBySheet;
    // The sheet already sees the launch time, so it is stamped before the sheet opens; cancelling
    // the sheet does not undo it.
    View()->openMatchSheet = [&](CMatch& match) {
      launchSeenBySheet << QString::fromStdString(match.heureLancement);
      return false;
    };
    Frame()->UpdateCommandUI();
    Frame()->Action(ID_LAUNCH_OTHER)->trigger();
    QCOMPARE(launchSeenBySheet, QStringList{"10:05"});
    QCOMPARE(m.heureLancement, std::string("10:05"));
    QVERIFY(Doc().IsModified());
    QCOMPARE(Doc().matches.attente.GetPosition(&m), std::size_t(0));
  }

  // The day is marked modified so that replacing it asks a question; the port records whether the
  // view still held a selection when asked, which must be false.
  void dayReplacedForgetsTheSelectionFirst() {
    NewDay();
    Doc().SetModifiedFlag(true);  // so that the day is questioned before it goes
    QuestionsSeeingTheView questions;
    questions.view = View();
    Frame()->SetQuestionPort(&questions);
    Click(kPlayer1);
    QVERIFY(View()->CurrentMatch());
    Frame()->Action(ID_FILE_NEW)->trigger();
    // The port is detached before the local QuestionsSeeingTheView goes out of scope.
    Frame()->SetQuestionPort(nullptr);
    QCOMPARE(questions.asked, 1);
    QVERIFY(!questions.selectionWhenAsked);
    QCOMPARE(View()->CurrentMatch(), nullptr);
    QCOMPARE(int(View()->SelectedPlayer()), -1);
    QVERIFY(Doc().matches.empty());
  }

  // A round trip through the archive builds the same day in new objects; move-assigning them into
  // the document frees the old ones. The view's current match must then be found in the new list,
  // not left pointing at freed memory.
  void aSelectionFindsItsMatchInTheDayThatReplacedIt() {
    NewDay();
    Click(kPlayer1);
    CMatch* before = View()->CurrentMatch();
    QCOMPARE(before, &Doc().matches[0]);
    // The same day in new objects, moved in behind the view's back: the old ones are freed.
    CTournoi tournoi;
    CMatches matches;
    CJoueurs joueurs;
    QVERIFY(LoadDayArchive(StoreDayArchive(Doc().tournoi, Doc().matches, Doc().joueurs), tournoi,
                           matches, joueurs));
    Doc().matches = std::move(matches);
    QCOMPARE(View()->CurrentMatch(), &Doc().matches[0]);
    QCOMPARE(int(View()->CurrentMatch()->iJoueur1), 11);
    QVERIFY(View()->IsCommandEnabled(ID_PLAYER_ARRIVED));
    // A day without it: nothing is current, nothing can be done to it.
    Doc().matches.DeleteAll();
    QCOMPARE(View()->CurrentMatch(), nullptr);
    for (int id : {ID_PLAYER_ARRIVED, ID_LAUNCH_PLANNED, ID_LAUNCH_OTHER, ID_MATCH_SHEET})
      QVERIFY(!View()->IsCommandEnabled(id));
  }

  // An arrival posted from another thread is applied only once the desk's thread takes it from the
  // pump's queue; the applied signal is waited for up to five seconds. After that the arrival is
  // stamped, shown as checked, and can be undone.
  void anActionPostedFromAnotherThreadIsAppliedAndShown() {
    CMatch& m = NewDay();
    Click(kPlayer1);
    QVERIFY(!View()->IsCommandChecked(ID_PLAYER_ARRIVED));
    CDeskPump* pump = Frame()->DeskPump();
    QVERIFY(pump);
    QSignalSpy applied(pump, &CDeskPump::applied);
    DeskAction arrival;
    arrival.kind = DeskActionKind::Arrival;
    // The match is identified by its key in the match list rather than by a pointer; slot 1
    // addresses the first player's arrival.
    arrival.match = Doc().matches.KeyOf(m);
    arrival.slot = 1;
    std::thread poster([&] { pump->Queue().Post(arrival); });
    // Joining guarantees the post is complete, yet the match is still unchanged.
    poster.join();
    QVERIFY(m.heureArrivee1.empty());  // not before the desk's thread takes it
    QVERIFY(applied.wait(5000));
    QVERIFY(!m.heureArrivee1.empty());
    QVERIFY(View()->IsCommandChecked(ID_PLAYER_ARRIVED));
    QVERIFY(Frame()->Action(ID_EDIT_UNDO)->isEnabled());
  }

  // Settings under "parametres": verif and sauve as written to the file, with the check threshold
  // and autosave minutes the view is expected to derive from them.
  void timerSettingsReadAtCreation_data() {
    QTest::addColumn<int>("verif");  // -1: missing from the file
    QTest::addColumn<int>("sauve");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("minutes");
    QTest::newRow("missing: defaults, written") << -1 << -1 << 1 << 5;
    QTest::newRow("as set") << 3 << 2 << 3 << 2;
    QTest::newRow("no autosave") << 0 << 0 << 0 << 0;
    // Out-of-range values are clamped: -7 becomes 0 and 500 becomes 60 minutes.
    QTest::newRow("damaged: clamped") << -7 << 500 << 0 << 60;
  }
  void timerSettingsReadAtCreation() {
    QFETCH(int, verif);
    QFETCH(int, sauve);
    QFETCH(int, threshold);
    QFETCH(int, minutes);
    // Settings are cleared first, so that in the "missing" row the keys are really absent.
    Settings().ClearSettings();
    if (verif != -1) SetSettingInt("parametres", "verif", verif);
    if (sauve != -1) SetSettingInt("parametres", "sauve", sauve);
    // A fresh view reads the settings when it is constructed.
    CTressilView view;
    QCOMPARE(view.CheckThreshold(), threshold);
    QCOMPARE(view.AutosaveMinutes(), minutes);
    QVERIFY(view.CheckTimer().isActive());
    // The check timer always runs every 10 s; the autosave timer runs only when minutes is above
    // zero, at minutes × 60000 ms.
    QCOMPARE(view.CheckTimer().interval(), 10000);
    QCOMPARE(view.AutosaveTimer().isActive(), minutes > 0);
    if (minutes > 0) QCOMPARE(view.AutosaveTimer().interval(), minutes * 60000);
    // Missing keys are written back with their defaults, 1 and 5; the fallback 99 would show if
    // they were not written.
    if (verif == -1) {
      QCOMPARE(GetSettingInt("parametres", "verif", 99), 1);
      QCOMPARE(GetSettingInt("parametres", "sauve", 99), 5);
    }
    // The options sheet changed them: a restart takes the new values.
    SetSettingInt("parametres", "verif", 4);
    SetSettingInt("parametres", "sauve", 2);
    // RestartTimers reads the settings again, so a change takes effect without creating a new
    // view; sauve set to 0 stops the autosave timer.
    view.RestartTimers();
    QCOMPARE(view.CheckThreshold(), 4);
    QVERIFY(view.AutosaveTimer().isActive());
    QCOMPARE(view.AutosaveTimer().interval(), 2 * 60000);
    SetSettingInt("parametres", "sauve", 0);
    view.RestartTimers();
    QVERIFY(!view.AutosaveTimer().isActive());
  }

  // An autosave tick posts ID_FILE_AUTOSAVE only when the day is modified; the main window then
  // saves it, and QTRY_VERIFY polls until the flag clears and the archive file exists.
  void autosavePostsTheSaveOnlyWhenModified() {
    NewDay();
    QSignalSpy posted(View(), &CTressilView::commandPosted);
    View()->OnAutosaveTimer();
    QCOMPARE(posted.count(), 0);
    Doc().SetModifiedFlag(true);
    View()->OnAutosaveTimer();
    QCOMPARE(posted.count(), 1);
    QCOMPARE(posted.at(0).at(0).toInt(), int(ID_FILE_AUTOSAVE));
    // The main window saves the day in its turn.
    QVERIFY(Doc().IsModified());
    QTRY_VERIFY(!Doc().IsModified());
    QVERIFY(QFile::exists(QString::fromStdString(Doc().GetArchivePath())));
  }

  // The post-it step runs on every check tick and receives 10:05; with the day's date not taken as
  // today, no alert messages are added.
  void checkTickRunsThePostItStepWhateverTheDay() {
    NewDay();
    Doc().tournoi.date = "Mardi 13/07/2010";  // not today: no alert
    PostItRecorder postIts;
    View()->SetPostItStep(&postIts);
    const int lines = Frame()->Messages()->LineCount();
    View()->OnCheckTimer();
    View()->SetPostItStep(nullptr);
    QCOMPARE(postIts.ticks.size(), std::size_t(1));
    QCOMPARE(postIts.ticks[0].hour, 10);
    QCOMPARE(postIts.ticks[0].minute, 5);
    QCOMPARE(Frame()->Messages()->LineCount(), lines);

    // Today's day: the checks run at each tick, each alert once (both players of 09:00
    // are late at 10:05; the match on Court 2 too).
    Doc().tournoi.date = "Lundi 12/07/2010";
    View()->RestartTimers();
    View()->OnCheckTimer();
    QCOMPARE(Frame()->Messages()->LineCount(), lines + 4);
    View()->OnCheckTimer();
    QCOMPARE(Frame()->Messages()->LineCount(), lines + 4);
  }
};

QTEST_MAIN(DeskTest)
#include "tst_desk.moc"
