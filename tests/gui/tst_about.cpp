// The about box as the desk sees it.
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include "Version.h"
#include "app/AboutDlg.h"
#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/LinkStatic.h"
#include "document/Settings.h"
#include "text/Strings.h"

using namespace tressil;

// Each slot builds its own about box; settings written by one slot (the site, the button look)
// would otherwise carry over to the next, which is why they are cleared first.
class AboutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls init before every test function and before every data row, so the default-site
  // check below sees no stored site whichever slot ran before.
  void init() { Settings().ClearSettings(); }

  // No translator is installed here, so every expected text is the box's French source text.
  void showsNameVersionCopyrightAndSite() {
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QString("A propos ..."));
    QCOMPARE(about.Banner()->IconId(), 128);
    QVERIFY(about.Banner()->HasIcon());
    QCOMPARE(about.Banner()->Title(), QString("A propos de Tressil"));
    QCOMPARE(about.Banner()->Text(), QString::fromUtf8(TRESSIL_FILE_DESCRIPTION));
    QCOMPARE(about.VersionLabel()->text(), QString(TRESSIL_PRODUCT_VERSION));
    QCOMPARE(about.CopyrightLabel()->text(), QString::fromUtf8(TRESSIL_COPYRIGHT));
    QVERIFY(about.CopyrightLabel()->alignment() & Qt::AlignRight);
    // The site: string 237 until the desk's settings say otherwise, and the key is kept.
    QCOMPARE(about.Link()->text(), QString::fromStdString(FrenchString(IDS_WEBSITE)));
    QCOMPARE(about.Link()->URL(), about.Link()->text());
    QVERIFY(Settings().Contains("general", "siteWeb"));
    QCOMPARE(about.CloseButton()->text(), QString("&Fermer"));
  }

  // The copyright line comes in the pack's words, as the rest of the box.
  void copyrightLineTranslatedByThePacks() {
    // The translator lives on the stack, so it is removed before the function returns, and after
    // the dialog's scope closes; later slots then see French again.
    QTranslator german;
    QVERIFY(german.load(TRESSIL_BINARY_DIR "/src/translations/LangDeutsch.qm"));
    QCoreApplication::installTranslator(&german);
    {
      CAboutDlg about;
      QCOMPARE(about.CopyrightLabel()->text(), QString("Copyright (C) 2026 die Autoren von Tressil"));
    }
    QCoreApplication::removeTranslator(&german);
  }

  void siteAddressComesFromTheSettings() {
    // Written before the box is built, because the link text checked just after comes from this
    // setting.
    SetSetting("general", "siteWeb", "https://club.example.org/tressil");
    CAboutDlg about;
    QCOMPARE(about.Link()->text(), QString("https://club.example.org/tressil"));
    QString opened;
    // The opener is replaced so that the click records the address and reports success instead of
    // opening a browser.
    about.Link()->SetOpener([&](const QString& address) {
      opened = address;
      return CLinkStatic::OpenResult::Ok();
    });
    about.show();
    // The click below needs a shown, exposed widget to land on.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.Link(), Qt::LeftButton, {}, about.Link()->rect().center());
    QCOMPARE(opened, QString("https://club.example.org/tressil"));
    // The link counts as visited only once an open has reported success.
    QVERIFY(about.Link()->IsVisited());
  }

  // One row per button look; the setting is stored as the text "1" (graphic) or "0" (text).
  void closeButtonFollowsTheButtonLook_data() {
    QTest::addColumn<QString>("btnGraphic");
    QTest::newRow("graphic") << "1";
    QTest::newRow("text") << "0";
  }

  void closeButtonFollowsTheButtonLook() {
    QFETCH(QString, btnGraphic);
    SetSetting("aspect", "btnGraphic", btnGraphic.toStdString());
    const bool graphic = btnGraphic == "1";
    CAboutDlg about;
    CGraphicButton* close = about.CloseButton();
    // The graphic look gives the Close button an icon, a tooltip and a flat face; the text look
    // gives none of these and icon id 0.
    QCOMPARE(close->IconId(), graphic ? 201 : 0);
    QCOMPARE(close->icon().isNull(), !graphic);
    QCOMPARE(close->toolTip(), graphic ? QString::fromUtf8("Fermer la boîte de dialogue") : QString());
    QCOMPARE(close->isFlat(), graphic);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(close, Qt::LeftButton);
    // Clicking Close must both accept the dialog and hide it.
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
  }
};

// Creates the application object and runs the private slots in declaration order.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
