// Players' writes at the desk: a check-in and a result posted to the desk's own board over
// HTTP, the count in the status bar, the list "À confirmer" confirmed with Enter (the desk's
// own action), an undo bringing the proposal back, and the list kept beside the day.
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <nlohmann/json.hpp>

#include "../board/HttpClient.h"
#include "GuiTestUtil.h"
#include "PlanningFixture.h"
#include "app/MainFrame.h"
#include "comm/BoardCommand.h"
#include "comm/ProposalsDlg.h"
#include "document/PlayerDesk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/Joueurs.h"

using namespace tressil;
using namespace tressil::test;

class BoardWritesTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;
  QTemporaryDir dir_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTressilDoc& Doc() { return desk_.Doc(); }
  CBoardCommand& Board() { return static_cast<CBoardCommand&>(*Frame()->Board()); }
  QPushButton* Count() { return Frame()->statusBar()->findChild<QPushButton*>("boardProposals"); }

  // POSTs on another thread while the desk's thread runs its events, as phones do.
  HttpResponse Post(const char* path, const nlohmann::json& body) {
    const std::string text = body.dump();
    const int port = Board().Port();
    auto answer = std::async(std::launch::async, [=] {
      return Fetch(port, "POST", path,
                   "Origin: http://127.0.0.1\r\nContent-Type: application/json\r\n"
                   "Content-Length: " + std::to_string(text.size()) + "\r\n",
                   "127.0.0.1", text);
    });
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
      QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return answer.get();
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(desk_.Start(false));
  }
  void cleanupTestCase() { desk_.Stop(); }

  void aCheckInAndAResultFromThePageAreConfirmedAtTheDesk() {
    CTressilDoc& doc = Doc();
    doc.DeleteContents();
    doc.tournoi.courts = {"Court 1", "Court 2"};
    doc.tournoi.date = "Lundi 12/07/2010";
    for (auto [id, nom] : {std::pair<std::int16_t, const char*>{11, "BORG"}, {12, "NOAH"},
                           {13, "LAVER"}, {14, "ASHE"}}) {
      auto j = std::make_unique<CJoueur>();
      j->id = id;
      j->nom = nom;
      j->prenom = "Jean";
      j->bCertificat = 1;
      doc.joueurs.Append(std::move(j));
    }
    CMatch& first = doc.matches[doc.matches.InsertByTime(NewMatch(doc.matches, "09:00", "Court 1", 11, 12))];
    auto playing = NewMatch(doc.matches, "08:00", "Court 2", 13, 14);
    playing->heureArrivee1 = playing->heureArrivee2 = "08:00";
    playing->heureLancement = "08:05";
    playing->courtLancement = "Court 2";
    CMatch& onCourt = doc.matches[doc.matches.InsertByTime(std::move(playing))];
    doc.SetPathName(dir_.filePath("12-07-2010.tsl").toStdString());
    desk_.ShowDay();

    SetSettingInt("tableau", "actif", 1);
    SetSettingInt("tableau", "port", 20000 + static_cast<int>(getpid() % 9000));
    SetSettingInt("tableau", "arrivees", 1);
    SetSettingInt("tableau", "resultats", 1);
    Board().ApplySettings();
    QVERIFY(Board().IsServing());
    const std::string code = Board().PlayerDesk().Code();
    QVERIFY(IsDayCode(code));
    QVERIFY(Count()->isVisible());
    QCOMPARE(Count()->text(), QStringLiteral("À confirmer : 0"));
    // The board tells the page both forms are open.
    const auto open = nlohmann::json::parse(Fetch(Board().Port(), "GET", "/board.json").body);
    QCOMPARE(open["arriveesOuvertes"], true);
    QCOMPARE(open["resultatsOuverts"], true);

    // The phone's check-in: taken as a proposal, the day untouched.
    const HttpResponse arrival = Post("/arrivee", {{"joueur", 11}, {"code", code}});
    QCOMPARE(arrival.status, 202);
    QCOMPARE(nlohmann::json::parse(arrival.body)["bureau"], false);
    QVERIFY(first.heureArrivee1.empty());
    const std::uint64_t version = std::stoull(
        nlohmann::json::parse(Fetch(Board().Port(), "GET", "/board.json").body)["version"].dump());
    const HttpResponse result =
        Post("/resultat", {{"match", FormatMatchKey(doc.matches.KeyOf(onCourt))}, {"vainqueur", 2},
                           {"score", "6/3 6/4"}, {"code", code}, {"version", version}});
    QCOMPARE(result.status, 202);
    QVERIFY(onCourt.IsInProgress());
    QCOMPARE(Count()->text(), QStringLiteral("À confirmer : 2"));

    // Kept beside the day as it came: a desk killed now finds both again.
    {
      CPlayerDesk reopened;
      reopened.Open(doc.GetPathName());
      QCOMPARE(reopened.Proposals().Count(), std::size_t{2});
      QCOMPARE(reopened.Code(), code);
    }

    // The list: both selected, Enter confirms them as the desk's own actions.
    QTest::mouseClick(Count(), Qt::LeftButton);
    auto* dialog = Frame()->findChild<CProposalsDlg*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* list = dialog->findChild<QListWidget*>("proposalList");
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().contains("BORG Jean"));
    QVERIFY(list->item(1)->text().contains("6/3 6/4"));
    list->selectAll();
    QTest::keyClick(dialog, Qt::Key_Return);
    QVERIFY(!first.heureArrivee1.empty());
    QVERIFY(onCourt.IsClosed());
    QCOMPARE(onCourt.boite.vainqueur, std::int16_t{14});
    QCOMPARE(list->count(), 0);
    QCOMPARE(Count()->text(), QStringLiteral("À confirmer : 0"));

    // Undoing the confirmation brings its proposal back.
    QVERIFY(doc.Undo());
    QCoreApplication::processEvents();
    QVERIFY(onCourt.IsInProgress());
    QCOMPARE(list->count(), 1);
    QCOMPARE(Count()->text(), QStringLiteral("À confirmer : 1"));

    // A new code: the old one is refused at once.
    dialog->findChild<QPushButton*>("newDayCode")->click();
    QVERIFY(Board().PlayerDesk().Code() != code);
    QCOMPARE(Post("/arrivee", {{"joueur", 12}, {"code", code}}).status, 403);
    dialog->close();

    // Arrivals closed at the desk: the next board says so at once, the day unchanged.
    SetSettingInt("tableau", "arrivees", 0);
    Board().ApplySettings();
    const auto closed = nlohmann::json::parse(Fetch(Board().Port(), "GET", "/board.json").body);
    QCOMPARE(closed["arriveesOuvertes"], false);
    QCOMPARE(closed["resultatsOuverts"], true);
    SetSettingInt("tableau", "actif", 0);
    SetSettingInt("tableau", "arrivees", 0);
    SetSettingInt("tableau", "resultats", 0);
    Board().ApplySettings();
  }
};

QTEST_MAIN(BoardWritesTest)
#include "tst_board_writes.moc"
