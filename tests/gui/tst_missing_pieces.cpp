// A desk whose pieces cannot be opened (a library missing beside the program) behaves as the
// desk without what the piece reaches: the board that cannot start says so in the board's
// own words, printing is off as without a printer, a sound is the beep, F1 shows nothing.
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestUtil.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/Pieces.h"
#include "document/Settings.h"

using namespace tressil;

class TestMissingPieces : public QObject {
  Q_OBJECT
  QTemporaryDir data_;
  QTemporaryDir noPieces_;

 private Q_SLOTS:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    SetPieceFolder(noPieces_.path());
  }

  void eachMissingPieceAsTheDeskWithoutIt() {
    // The board turned on in the settings the desk starts with.
    {
      CSettingsStore settings;
      settings.SetSettingInt("tableau", "actif", 1);
      QVERIFY(settings.SaveSettings((data_.path() + "/Tressil.xml").toStdString(), "1.0"));
    }
    auto app = StartApp(HiddenAppOptions(data_.path()));
    QVERIFY(app);
    CMainFrame* frame = app->MainFrame();
    CMessageList* list = frame->Messages();

    QCOMPARE(list->LineIcon(0), int(ICON_ERROR));
    const QString line = list->LineText(0);
    QVERIFY2(line.contains(QStringLiteral("Le tableau des courts n'a pas démarré :")),
             qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("libtressil-board.so")), qPrintable(line));
    QVERIFY(!frame->Board());

    QVERIFY(!frame->Printing());
    frame->UpdateCommandUI();
    for (int id : {ID_FILE_PRINT, ID_SEND_FAX, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP})
      QVERIFY2(!frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));

    // Neither a sound nor F1 can fail the desk.
    SetSoundPlayer(nullptr);
    PlayWaveOrBeep(QStringLiteral("notify.wav"));
    QVERIFY(!PieceLoaded("sound"));
    frame->showHelp(0);
    QVERIFY(!PieceLoaded("help"));
    app->ExitInstance();
  }
};

QTEST_MAIN(TestMissingPieces)
#include "tst_missing_pieces.moc"
