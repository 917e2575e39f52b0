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
#include "dialogs/JoueursDlg.h"
#include "document/DeskData.h"
#include "document/PlayerDesk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/Joueurs.h"
#include "view/Drawing.h"
#include "view/TressilView.h"

using namespace tressil;
using namespace tressil::test;

class BoardWritesTest : public QObject {
  Q_OBJECT
  ShownDesk desk_;
  QTemporaryDir dir_;

  CMainFrame* Frame() { return desk_.Frame(); }
  CTextRecorder drawn_;
  // What the planning draws now holds that text.
  bool Drawn(const QString& text) {
    drawn_.Clear();
    desk_.View()->viewport()->repaint();
    return drawn_.Contains(text);
  }
  CJoueur& AddPlayer(std::int16_t id, const char* nom, float solde = 0.0f) {
    auto j = std::make_unique<CJoueur>();
    j->id = id;
    j->nom = nom;
    j->prenom = "Jean";
    j->bCertificat = 1;
    j->solde = solde;
    return Doc().joueurs.Append(std::move(j));
  }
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

    // Kept with the day's unsaved work as it came: a desk killed now finds both again.
    {
      doc.FlushRecovery();
      DeskData kept;
      const auto bytes = ReadWholeFile(DeskDataPathFor(doc.GetRecoveryPath()));
      QVERIFY(bytes && ParseDeskData(*bytes, kept));
      QCOMPARE(kept.proposals.Count(), std::size_t{2});
      QCOMPARE(kept.code, code);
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

  void theBoxesSayWhatWaitsAndAnArrivalThatNeedsTheDeskOpensThePlayerSheet() {
    desk_.ResetDay({"Court 1", "Court 2"});
    CTressilDoc& doc = Doc();
    AddPlayer(21, "OWES", 15.0f);  // money due: the desk must see him
    AddPlayer(22, "CLEAR");
    AddPlayer(23, "LAVER");
    AddPlayer(24, "ASHE");
    CMatch& next = desk_.Place(NewMatch(doc.matches, "11:00", "Court 1", 21, 22));
    auto playing = NewMatch(doc.matches, "09:00", "Court 2", 23, 24);
    playing->heureArrivee1 = playing->heureArrivee2 = "08:50";
    playing->heureLancement = "09:05";
    playing->courtLancement = "Court 2";
    CMatch& onCourt = desk_.Place(std::move(playing));
    desk_.ShowDay();
    desk_.View()->SetTextRecorder(&drawn_);
    CPlayerDesk& players = Board().PlayerDesk();
    QVERIFY(!Drawn(QString::fromUtf8("arrivée signalée 10:05")));

    // A check-in and two results that differ: the box of each match says so.
    PlayerWrite arrival;
    arrival.player = 21;
    const ProposalReceipt owes = players.Receive(arrival, "10.0.0.7", {});
    QCOMPARE(owes.status, 202);
    QVERIFY(owes.office);
    QVERIFY(Drawn(QString::fromUtf8("arrivée signalée 10:05")));
    PlayerWrite result;
    result.kind = PlayerWriteKind::Result;
    result.match = doc.matches.KeyOf(onCourt);
    result.winner = 1;
    result.score = "6/4 6/4";
    QCOMPARE(players.Receive(result, "10.0.0.8", {}).status, 202);
    QVERIFY(Drawn(QString::fromUtf8("Court 2 · résultat proposé")));
    result.winner = 2;
    result.score = "4/6 4/6";
    QCOMPARE(players.Receive(result, "10.0.0.9", {}).status, 202);
    QVERIFY(Drawn(QString::fromUtf8("Court 2 · résultats proposés en conflit")));
    QVERIFY(!Drawn(QString::fromUtf8("Court 2 · résultat proposé")));

    // Confirming his arrival opens his player sheet first; cancelled, it still waits.
    std::vector<std::int16_t> sheets;
    int answer = QDialog::Rejected;
    SetPlayerSheetRunner([&](CJoueursDlg& sheet) {
      sheets.push_back(sheet.PlayerPage(0)->PlayerId());
      return answer;
    });
    Board().ShowProposals(Frame());
    auto* dialog = Frame()->findChild<CProposalsDlg*>();
    QVERIFY(dialog);
    auto* list = dialog->findChild<QListWidget*>("proposalList");
    QCOMPARE(list->count(), 3);
    auto confirmFirst = [&] {
      list->clearSelection();
      list->item(0)->setSelected(true);
      QTest::keyClick(dialog, Qt::Key_Return);
    };
    confirmFirst();
    QCOMPARE(sheets, std::vector<std::int16_t>{21});
    QVERIFY(next.heureArrivee1.empty());
    QCOMPARE(list->count(), 3);
    QVERIFY(Drawn(QString::fromUtf8("arrivée signalée 10:05")));
    // Accepted: the arrival is ticked as the desk's own, and the box shows it.
    answer = QDialog::Accepted;
    confirmFirst();
    QCOMPARE(sheets, (std::vector<std::int16_t>{21, 21}));
    QCOMPARE(next.heureArrivee1, std::string("10:05"));
    QCOMPARE(list->count(), 2);
    QVERIFY(!Drawn(QString::fromUtf8("arrivée signalée 10:05")));
    // A result needs no sheet: none opens for it (its conflict refuses it).
    confirmFirst();
    QCOMPARE(sheets.size(), std::size_t{2});
    QVERIFY(onCourt.IsInProgress());
    SetPlayerSheetRunner(nullptr);
    desk_.View()->SetTextRecorder(nullptr);
    dialog->close();
  }
};

QTEST_MAIN(BoardWritesTest)
#include "tst_board_writes.moc"
