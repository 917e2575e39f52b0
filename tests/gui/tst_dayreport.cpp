// Planning > "Bilan de la journée": the report's window draws each court's planned and
// actual bars, and its three buttons go through the desk's printing: the print dialog
// (cancelled: nothing said), the preview's drawing, and the PDF written where the user
// chose, said in the messages list.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "DayReportPage.h"
#include "PrinterList.h"
#include "app/Commands.h"
#include "app/MainFrame.h"
#include "app/MessageList.h"
#include "app/TressilApp.h"
#include "comm/DayReportDlg.h"
#include "comm/PrintCommand.h"
#include "document/TressilDoc.h"
#include "PlanningFixture.h"
#include "GuiTestUtil.h"

using namespace tressil;

namespace {

class ListSource : public IPrinterSource {
 public:
  std::vector<PrinterEntry> Printers() const override { return {{"laser", "usb://HP/LaserJet", 0}}; }
};

class SoundRecorder : public ISoundPlayer {
 public:
  int count = 0;
  void PlayWave(const QUrl&) override { ++count; }
  void Beep() override { ++count; }
};

int Count(const QImage& image, QColor colour) {
  return tressil::test::CountOf(image, colour, image.rect());
}

}  // namespace

class TestDayReport : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // The whole check runs inside the showReport hook, because the report dialog and its buttons
  // exist only while that hook runs; triggering the action at the end is what sets everything in
  // motion.
  void reportWindowAndItsButtons() {
    SoundRecorder sound;
    // Installed before the app starts and set back to null at the end, since the recorder lives on
    // this method's stack.
    SetSoundPlayer(&sound);
    QTemporaryDir dir;
    ListSource source;
    CTressilApp::Options o = HiddenAppOptions(dir.path());
    o.printers = &source;
    auto app = StartApp(o);
    QVERIFY(app);
    CMainFrame& frame = *app->MainFrame();
    CTressilDoc& doc = frame.Document();
    // Two courts: Central holds a match that is only planned, and Court 2 holds one launched at
    // 10:20 and finished at 11:40 with a score, so the report has planned bars and at least one
    // actual bar to draw.
    doc.tournoi.courts = {"Central", "Court 2"};
    doc.matches.Append(tressil::test::NewMatch(doc.matches, "10:00", "Central"));
    auto played = tressil::test::NewMatch(doc.matches, "10:00", "Court 2");
    played->heureLancement = "10:20";
    played->courtLancement = "Court 2";
    played->heureFin = "11:40";
    played->boite.score = "6/1 6/1";
    doc.matches.Append(std::move(played));

    // The frame's printing command is a CPrintCommand whose hooks stand in for its dialogs; the
    // cast reaches those hooks.
    auto& printing = static_cast<CPrintCommand&>(*frame.Printing());
    CMessageList* list = frame.Messages();
    const QString pdf = dir.filePath("bilan.pdf");
    // The PDF button's file chooser answers with a file in the temporary directory.
    printing.askReportPdf = [&] { return pdf; };
    int offered = 0;
    // The print dialog hook keeps the page count it was offered and returns false, which the
    // command takes as a cancel.
    printing.askPrint = [&](QPrinter&, int pages) {
      offered = pages;
      return false;
    };
    int previewPages = 0;
    // The preview hook runs the paint callback into a real PDF file in the temporary directory; a
    // non-empty file counts as one previewed page.
    printing.showPreview = [&](QPrinter&, const std::function<void(QPrinter*)>& paint) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(dir.filePath("preview.pdf"));
      paint(&printer);
      previewPages = QFile(dir.filePath("preview.pdf")).size() > 0 ? 1 : 0;
    };
    bool shown = false;
    printing.showReport = [&](QDialog& dialog) {
      shown = true;
      auto& report = static_cast<CDayReportDlg&>(dialog);
      // The window draws what the paper gets: both courts' bars, planned and actual.
      const QImage image = report.View()->grab().toImage();
      // Thresholds of 50 and 20 pixels only require that bars of each colour are visibly drawn in
      // the grabbed window.
      QVERIFY(Count(image, CDayReportPage::PlannedColour()) > 50);
      QVERIFY(Count(image, CDayReportPage::ActualColour()) > 20);
      QVERIFY(report.PrintButton()->isEnabled());

      // The message count is taken before printing, so the cancelled print can be shown to add no
      // message.
      const int lines = list->LineCount();
      report.PrintButton()->click();
      // The print dialog must be offered exactly the report view's page count.
      QCOMPARE(offered, report.View()->PageCount());
      QCOMPARE(list->LineCount(), lines);  // cancelled: nothing said

      report.PreviewButton()->click();
      QCOMPARE(previewPages, 1);

      report.PdfButton()->click();
      QFile file(pdf);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QVERIFY(file.read(5) == "%PDF-");
      // The message just added is read at index 0: an info line that names the written file.
      QCOMPARE(list->LineIcon(0), int(ICON_INFO));
      QVERIFY(list->LineText(0).contains("bilan.pdf"));
      // A folder that is not there: said as an error, nothing left behind.
      printing.askReportPdf = [&] { return dir.filePath("missing/bilan.pdf"); };
      report.PdfButton()->click();
      QCOMPARE(list->LineIcon(0), int(ICON_ERROR));
      // The count was still zero after the cancelled print and the good PDF, so the failure is the
      // one and only sound.
      QCOMPARE(sound.count, 1);
      // No partial ".part" file may remain next to the failed target.
      QVERIFY(!QFile::exists(dir.filePath("missing/bilan.pdf.part")));
    };
    // The command UI is refreshed so the action's enabled state reflects the document just filled
    // in.
    frame.UpdateCommandUI();
    QAction* action = frame.Action(ID_DAY_REPORT);
    QVERIFY(action->isEnabled());
    // The hook runs during the trigger; shown proves that it was reached.
    action->trigger();
    QVERIFY(shown);
    // The app is shut down before the sound player is reset, while the recorder is still alive.
    app->ExitInstance();
    SetSoundPlayer(nullptr);
  }
};

QTEST_MAIN(TestDayReport)
#include "tst_dayreport.moc"
