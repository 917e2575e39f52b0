// The main window as the desk sees it: menus, accelerators, enabling rules, help contexts,
// dropped files and closing.
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/TressilApp.h"
#include "GuiTestUtil.h"

using namespace tressil;

// One application, started hidden in initTestCase with its files under tmp_, serves every slot in
// declaration order, so a slot that changes shared state, such as the ready flag, puts it back
// before it ends.
class MainFrameTest : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  std::unique_ptr<CTressilApp> app_;

  CMainFrame* Frame() { return app_->MainFrame(); }

  // Flattens one menu level into a string per action: "-" for a separator, otherwise the text plus
  // a tab and the shortcut's portable string when there is one, e.g. "&Enregistrer" with Ctrl+E
  // gives "&Enregistrer\tCtrl+E"; submenus are not entered.
  static QStringList MenuTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) {
        out << "-";
      } else {
        QString t = a->text();
        if (!a->shortcut().isEmpty()) t += "\t" + a->shortcut().toString();
        out << t;
      }
    }
    return out;
  }

 private Q_SLOTS:
  void initTestCase() {
    app_ = StartApp(HiddenAppOptions(tmp_.path()));
    QVERIFY(app_);
  }
  void cleanupTestCase() {
    app_->ExitInstance();
    app_.reset();
  }

  void menuHasEveryItemInOrder() {
    QList<QAction*> top = Frame()->menuBar()->actions();
    QStringList titles;
    for (QAction* a : top) titles << a->text();
    // Titles are compared with their & mnemonics, so moving an accelerator letter breaks this
    // check as surely as renaming a menu.
    QCOMPARE(titles, QStringList({"&Planning", "&Match", "&Affichage", "&?"}));
    QMenu* planning = top[0]->menu();
    QCOMPARE(MenuTexts(planning),
             QStringList({"Importer depuis", "&Envoyer vers", "-", "&Ouvrir un ancien...",
                          "&Enregistrer\tCtrl+E", "-", "Im&pression ...\tCtrl+P",
                          QString::fromUtf8("&Aperçu avant impression"),
                          "&Configuration de l'impression ...",
                          "Affiche du tableau des courts ...",
                          QString::fromUtf8("Bilan de la journée"), "-", "&Quitter"}));
    // The first two entries of Planning are the submenu holders, so their menu() gives "Importer
    // depuis" and "Envoyer vers", each checked one level deep.
    QCOMPARE(MenuTexts(planning->actions()[0]->menu()),
             QStringList({"&Disque amovible ...\tCtrl+D", "Un fichier ...",
                          "&Ma propre machine\tCtrl+F6"}));
    QCOMPARE(MenuTexts(planning->actions()[1]->menu()),
             QStringList({"Disque &amovible ...", QString::fromUtf8("&Destinataire (pièce jointe) ..."),
                          QString::fromUtf8("&Télécopie ..."), "Un &fichier ...",
                          "&Ma propre machine\tCtrl+F7"}));
    QCOMPARE(MenuTexts(top[1]->menu()),
             QStringList({"Annuler\tCtrl+Z", QString::fromUtf8("Rétablir\tCtrl+Y"), "-",
                          QString::fromUtf8("&Joueur arrivé"), "&Fiche joueur ...\tCtrl+J", "-",
                          "&Lancer le match", "Appeler sur le &court ...\tCtrl+K",
                          "Fiche &match ...\tCtrl+M"}));
    QCOMPARE(MenuTexts(top[2]->menu()),
             QStringList({"&Barre d'outils", QString::fromUtf8("Barre d'é&tat"), "-",
                          "&Effacer les messages", "&Post-It ...", "&Options ...",
                          "Tableau des courts", "-",
                          "Planning courant"}));
    QCOMPARE(MenuTexts(top[3]->menu()),
             QStringList({"&Sommaire", "&Recherche", "Support sur le &Web", "-",
                          "&A propos de Tressil..."}));
    // ID_FILE_NEW appears in no menu above, yet its action must still carry the Ctrl+Delete
    // accelerator.
    QCOMPARE(Frame()->Action(ID_FILE_NEW)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
  }

  void toolbarFollowsTheLayoutAndSetting() {
    QToolBar* tb = Frame()->ToolBar();
    QList<int> ids;
    // Separators become 0, the marker the expected list uses between groups; every other action
    // carries its command id in data().
    for (QAction* a : tb->actions()) ids << (a->isSeparator() ? 0 : a->data().toInt());
    QCOMPARE(ids, QList<int>({ID_IMPORT_DISK, ID_FILE_SAVE, 0, ID_EXPORT_DISK, ID_SEND_MAIL,
                              ID_SEND_FAX, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, 0,
                              ID_MATCH_SHEET, ID_PLAYER_SHEET, ID_CALL_COURT, 0, ID_EDIT_UNDO,
                              ID_EDIT_REDO}));
    QCOMPARE(tb->iconSize(), QSize(32, 32));  // "tbGraphic" defaults to 1
  }

  void quitFollowsTheReadyFlag() {
    // UpdateCommandUI is called after every SetReady, since the action's enabled state only
    // follows the flag when the frame refreshes its commands.
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_APP_EXIT)->isEnabled());
    app_->SetReady(false);
    Frame()->UpdateCommandUI();
    QVERIFY(!Frame()->Action(ID_APP_EXIT)->isEnabled());
    // The frame is shown before close() is tried, and close() must report failure while the
    // application is not ready.
    Frame()->show();
    QVERIFY(!Frame()->close());
    // Restored and refreshed so later slots find Quit enabled and the window closable.
    app_->SetReady(true);
    Frame()->UpdateCommandUI();
    QVERIFY(Frame()->Action(ID_APP_EXIT)->isEnabled());
  }

  void helpContextOfTheOpenPopup() {
    QList<int> asked;
    // showHelp is replaced to record contexts: F1 on the frame, then F1 sent straight to the Match
    // and Affichage popups, must ask 1005, 1105 and 1110 in that order.
    Frame()->showHelp = [&](int context) { asked << context; };
    QTest::keyClick(Frame(), Qt::Key_F1);
    QMenu* match = Frame()->menuBar()->actions()[1]->menu();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(match, &f1);
    QMenu* view = Frame()->menuBar()->actions()[2]->menu();
    QCoreApplication::sendEvent(view, &f1);
    QCOMPARE(asked, QList<int>({1005, 1105, 1110}));
  }

  // Only a single dropped file whose name ends in lower-case ".tsl" is accepted; an upper-case
  // extension, two files at once, or "TSL" elsewhere in the name are each refused.
  void onlyOneLowerCaseTslDropIsTaken() {
    struct Case {
      QList<QUrl> urls;
      bool accepted;
    } cases[] = {
        {{QUrl::fromLocalFile("/x/Samedi 12_07_2010.tsl")}, true},
        {{QUrl::fromLocalFile("/x/Samedi 12_07_2010.TSL")}, false},
        {{QUrl::fromLocalFile("/x/a.tsl"), QUrl::fromLocalFile("/x/b.tsl")}, false},
        {{QUrl::fromLocalFile("/x/PLD-TSL.pgx")}, false},
    };
    for (const auto& c : cases) {
      QMimeData data;
      data.setUrls(c.urls);
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Frame(), &enter);
      // sendEvent delivers synchronously, so isAccepted already holds the decision the frame made
      // on entering.
      QCOMPARE(enter.isAccepted(), c.accepted);
    }
  }
};

QTEST_MAIN(MainFrameTest)
#include "tst_mainframe.moc"
