// The print and fax commands of the main window with printers of the test's own: their
// enabling rules, the fax on a printer of its own with the desk's layout, the page range of
// the print dialog, and a printer that cannot start reported as an error with the sound.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "CheckInSheet.h"
#include "PrinterList.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/PrintCommand.h"
#include "document/TressilDoc.h"
#include "PlanningFixture.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

class ListSource : public IPrinterSource {
 public:
  std::vector<PrinterEntry> list;
  std::vector<PrinterEntry> Printers() const override { return list; }
};

class SoundRecorder : public ISoundPlayer {
 public:
  int count = 0;
  void PlayWave(const QUrl&) override { ++count; }
  void Beep() override { ++count; }
};

// Pages of a PDF written by Qt: one "/Type /Page" object each.
int PdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = f.readAll();
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

}  // namespace

class TestPrint : public QObject {
  Q_OBJECT

  struct Desk {
    QTemporaryDir dir;
    ListSource source;
    std::unique_ptr<CTressilApp> app;
    explicit Desk(std::vector<PrinterEntry> printers) {
      source.list = std::move(printers);
      CTressilApp::Options o = HiddenAppOptions(dir.path());
      o.printers = &source;
      app = StartApp(o);
    }
    ~Desk() {
      if (app) app->ExitInstance();
    }
    CMainFrame& Frame() { return *app->MainFrame(); }
    // The printing piece's command, opened by the desk's own loader.
    CPrintCommand& Printing() { return static_cast<CPrintCommand&>(*Frame().Printing()); }
    bool Enabled(int id) {
      Frame().UpdateCommandUI();
      return Frame().Action(id)->isEnabled();
    }
  };

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void enablingRules_data() {
    QTest::addColumn<int>("printers");  // 0 none, 1 a laser, 2 a laser and a fax
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("fax");
    QTest::newRow("no printer") << 0 << false << false;
    QTest::newRow("a printer, no fax") << 1 << true << false;
    QTest::newRow("a printer and a fax") << 2 << true << true;
  }
  void enablingRules() {
    QFETCH(int, printers);
    QFETCH(bool, print);
    QFETCH(bool, fax);
    std::vector<PrinterEntry> list;
    if (printers >= 1) list.push_back({"laser", "ipp://fairfax/printers/laser", 0});
    if (printers >= 2) list.push_back({"telecopie", "hpfax:/usb/x", 0});
    Desk desk(list);
    QCOMPARE(desk.Frame().Printing()->FaxIndex(), printers == 2 ? 1 : -1);
    QCOMPARE(desk.Enabled(ID_FILE_PRINT), print);
    QCOMPARE(desk.Enabled(ID_SEND_FAX), fax);
    QVERIFY(desk.Enabled(ID_FILE_PRINT_PREVIEW));
    QVERIFY(desk.Enabled(ID_FILE_PRINT_SETUP));
  }

  // The fax reaching a real queue with the desk's layout is the CUPS integration test's;
  // here the fax queue is one the print system does not know.
  void faxToAMissingQueueLeavesTheDesksPrinter() {
    SoundRecorder sound;
    SetSoundPlayer(&sound);
    Desk desk({{"laser", "usb://HP/LaserJet", 0}, {"telecopie-absente", "efax:/dev/ttyS0", 0}});
    CPrintCommand& printing = desk.Printing();
    QPrinter& main = printing.Printer();
    main.setOutputFileName(desk.dir.filePath("desk.pdf"));
    main.setPageOrientation(QPageLayout::Landscape);
    const QPageLayout before = main.pageLayout();
    QPrinter* used = nullptr;
    printing.askPrint = [&](QPrinter& printer, int) {
      used = &printer;
      return true;
    };
    QVERIFY(desk.Enabled(ID_SEND_FAX));
    desk.Frame().Action(ID_SEND_FAX)->trigger();
    QVERIFY(!used);
    CMessageList* list = desk.Frame().Messages();
    QCOMPARE(list->LineIcon(0), int(ICON_ERROR));
    QVERIFY(list->LineText(0).contains("telecopie-absente"));
    QCOMPARE(sound.count, 1);
    QCOMPARE(main.outputFileName(), desk.dir.filePath("desk.pdf"));
    QVERIFY(main.pageLayout().isEquivalentTo(before));
    // The next print goes to the desk's printer, in its layout.
    desk.Frame().Action(ID_FILE_PRINT)->trigger();
    QCOMPARE(used, &main);
    QCOMPARE(PdfPages(desk.dir.filePath("desk.pdf")), 1);
    QCOMPARE(list->LineIcon(0), int(ICON_INFO));
    QVERIFY(list->LineText(0).contains("desk.pdf"));
    SetSoundPlayer(nullptr);
  }

  void pageRangeAndFailures() {
    SoundRecorder sound;
    SetSoundPlayer(&sound);
    Desk desk({{"laser", "usb://HP/LaserJet", 0}});
    CTressilDoc& doc = desk.Frame().Document();
    CPrintCommand& printing = desk.Printing();
    QPrinter& main = printing.Printer();
    main.setOutputFileName(desk.dir.filePath("range.pdf"));
    // Matches until the sheet needs a second page.
    while (CheckInSheetPages(main, doc.matches.size()) < 2) {
      doc.matches.Append(tressil::test::NewMatch(doc.matches, "10:00", "Central"));
    }
    QVERIFY(doc.matches.size() > 2);
    int offered = 0;
    printing.askPrint = [&](QPrinter& printer, int pages) {
      offered = pages;
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(2, 2);
      return true;
    };
    desk.Frame().Action(ID_FILE_PRINT)->trigger();
    QCOMPARE(offered, 2);
    QCOMPARE(PdfPages(desk.dir.filePath("range.pdf")), 1);
    QCOMPARE(sound.count, 0);
    // Pages the sheet does not have, then a PDF that cannot be written: error lines with
    // the sound, no success line.
    printing.askPrint = [&](QPrinter& printer, int) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(3, 4);
      return true;
    };
    desk.Frame().Action(ID_FILE_PRINT)->trigger();
    CMessageList* list = desk.Frame().Messages();
    QCOMPARE(list->LineIcon(0), int(ICON_ERROR));
    QCOMPARE(sound.count, 1);
    printing.askPrint = [&](QPrinter& printer, int) {
      printer.setPrintRange(QPrinter::AllPages);
      printer.setOutputFileName(desk.dir.filePath("missing/folder/x.pdf"));
      return true;
    };
    const int lines = list->LineCount();
    desk.Frame().Action(ID_FILE_PRINT)->trigger();
    QCOMPARE(list->LineCount(), lines + 1);
    QCOMPARE(list->LineIcon(0), int(ICON_ERROR));
    QVERIFY(list->LineText(0).contains("x.pdf"));
    QCOMPARE(sound.count, 2);
    // Cancelled: nothing printed, nothing said.
    printing.askPrint = [](QPrinter&, int) { return false; };
    desk.Frame().Action(ID_FILE_PRINT)->trigger();
    QCOMPARE(list->LineCount(), lines + 1);
    SetSoundPlayer(nullptr);
  }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
