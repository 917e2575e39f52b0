/*
 * Implements the printing piece. It keeps one printer for the desk's check-in sheet and report,
 * and builds a printer list at construction. It reaches the Qt dialogs through replaceable
 * function members: askPrint, showPreview, askPageSetup, askReportPdf and showReport. Printing
 * counts the pages, asks for that range, draws, then adds one line to the messages list naming the
 * printer or the output file. The fax and the poster use printers of their own, so the desk
 * printer's choice and layout stay as they were. The table at the end is what the piece loader
 * finds under tressil_piece_print.
 */
#include "comm/PrintCommand.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "CheckInSheet.h"
#include "PrinterList.h"
#include "app/MessageList.h"
#include "DayReportPage.h"
#include "comm/BoardPoster.h"
#include "comm/DayReportDlg.h"
#include "controls/QtStrings.h"
#include "document/TressilDoc.h"
#include "text/Strings.h"

namespace tressil {

CPrintCommand::CPrintCommand(QWidget* mainWindow, CTressilDoc& doc, CMessageList& messages,
                             const IPrinterSource* source)
    : mainWindow_(mainWindow), doc_(doc), messages_(messages) {
  // The CUPS source is used only when no source is given, and only while the list is built.
  const CCupsPrinterSource cups;
  list_.Build(source ? *source : cups);
  askPrint = [this](QPrinter& printer, int pageCount) {
    QPrintDialog dialog(&printer, mainWindow_);
    // The dialog offers a page range from 1 to the page count worked out by the caller.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
  };
  showPreview = [this](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, mainWindow_);
    // paint is held by reference; it is used only while exec runs, inside the caller's own call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* p) { paint(p); });
    dialog.exec();
  };
  askPageSetup = [this](QPrinter& printer) { QPageSetupDialog(&printer, mainWindow_).exec(); };
  askReportPdf = [this] {
    return QFileDialog::getSaveFileName(mainWindow_, QObject::tr("Enregistrer le bilan en PDF"),
                                        QString(), QObject::tr("Fichiers PDF (*.pdf)"));
  };
  showReport = [](QDialog& dialog) { dialog.exec(); };
}

CPrintCommand::~CPrintCommand() = default;

QPrinter& CPrintCommand::Printer() {
  // Made on first use and then kept, so the printer, page setup and colour mode chosen once still
  // hold for the next print, preview or report.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool CPrintCommand::CanPrint() const { return list_.GetCount() > 0; }

int CPrintCommand::FaxIndex() const { return list_.FindFax(0); }

void CPrintCommand::PageSetup() { askPageSetup(Printer()); }

void CPrintCommand::Print() { Run(Printer(), false); }

void CPrintCommand::Preview() {
  showPreview(Printer(), [this](QPrinter* printer) {
    // Passes 0 and 0 as the range, the same values Run passes when no page range was chosen.
    if (printer) Draw(*printer, false, true, 0, 0);
  });
}

void CPrintCommand::Fax() {
  const int index = FaxIndex();
  if (index < 0) return;
  // A printer of its own with the desk's page layout: after the fax, Ctrl+P prints where
  // and how it did before.
  const QString queue = list_.GetName(index);
  QPrinter fax(QPrinter::HighResolution);
  fax.setPrinterName(queue);
  // A queue gone since start-up: said, rather than a fax-mode sheet on some other printer.
  if (fax.printerName() != queue) {
    messages_.AddMessage(ICON_ERROR,
                         CCheckInSheet::FillText(LoadQString(IDS_SHEET_PRINT_FAILED), queue));
    return;
  }
  // Copies the desk printer's page layout, so the fax is laid out as the sheet was set in page
  // setup.
  fax.setPageLayout(Printer().pageLayout());
  Run(fax, true);
}

void CPrintCommand::PreviewPoster(const std::function<bool(QPrinter&)>& paint) {
  QPrinter poster(QPrinter::HighResolution);
  // Uses the same printer as the desk when one has already been made, but on a printer of its own
  // set to A4 portrait, leaving the desk's layout untouched.
  if (printer_) poster.setPrinterName(printer_->printerName());
  poster.setPageSize(QPageSize(QPageSize::A4));
  poster.setPageOrientation(QPageLayout::Portrait);
  showPreview(poster, [&paint](QPrinter* printer) {
    if (printer) paint(*printer);
  });
}

void CPrintCommand::PreviewBoardPoster(const QString& tournament, const QString& address,
                                       const QString& dayCode, const QImage& code) {
  PreviewPoster([&](QPrinter& printer) {
    return PrintBoardPoster(printer, tournament, address, dayCode, code);
  });
}

void CPrintCommand::ShowDayReport() {
  // The report is built now from the document and passed by value, so the dialog shows the day as
  // it was when opened.
  CDayReportDlg dialog(*this, BuildDayReport(doc_.tournoi, doc_.matches, doc_.joueurs),
                       mainWindow_);
  showReport(dialog);
}

void CPrintCommand::PrintReport(const DayReport& report) {
  QPrinter& printer = Printer();
  CDayReportPage layout;
  // Laid out once on the printer's page size, only to count the pages for the dialog's range.
  layout.Setup(printer, QSize(printer.width(), printer.height()), report);
  if (!askPrint(printer, layout.PageCount())) return;
  ReportPageOptions options;
  // Choosing gray scale in the print dialog draws the report in monochrome.
  options.monochrome = printer.colorMode() == QPrinter::GrayScale;
  const ReportJob job = PrintDayReport(printer, report, options);
  // A print to file names the file in the message; otherwise the message names the printer.
  const QString where =
      printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  messages_.AddMessage(job.ok ? ICON_INFO : ICON_ERROR,
                       CCheckInSheet::FillText(
                           LoadQString(job.ok ? IDS_REPORT_PRINTED : IDS_REPORT_PRINT_FAILED),
                           where));
}

void CPrintCommand::PreviewReport(const DayReport& report) {
  showPreview(Printer(), [this, &report](QPrinter* printer) {
    if (!printer) return;
    ReportPageOptions options;
    options.preview = true;
    options.monochrome = printer->colorMode() == QPrinter::GrayScale;
    PrintDayReport(*printer, report, options);
  });
}

void CPrintCommand::SaveReportPdf(const DayReport& report) {
  const QString path = askReportPdf();
  // An empty path means the file dialog was cancelled, so nothing is written or reported.
  if (path.isEmpty()) return;
  const bool ok = WriteDayReportPdf(report, path);
  messages_.AddMessage(ok ? ICON_INFO : ICON_ERROR,
                       CCheckInSheet::FillText(
                           LoadQString(ok ? IDS_REPORT_PRINTED : IDS_REPORT_PRINT_FAILED), path));
}

SheetJob CPrintCommand::Draw(QPrinter& printer, bool fax, bool preview, int from, int to) {
  SheetOptions options;
  options.fax = fax;
  options.preview = preview;
  options.monochrome = printer.colorMode() == QPrinter::GrayScale;
  return PrintCheckInSheet(printer, doc_.tournoi, doc_.matches, doc_.joueurs, options, from, to);
}

void CPrintCommand::Run(QPrinter& printer, bool fax) {
  // Counts the pages from the number of matches on this printer's page, so the dialog's range
  // agrees with what Draw produces.
  const int pages = CheckInSheetPages(printer, doc_.matches.size());
  if (!askPrint(printer, pages)) return;
  int from = 0;
  int to = 0;
  // Only an explicitly chosen page range sets from and to; otherwise both stay 0.
  if (printer.printRange() == QPrinter::PageRange) {
    from = printer.fromPage();
    to = printer.toPage();
  }
  const SheetJob job = Draw(printer, fax, false, from, to);
  const QString where =
      printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  // The queue has the job; whether the fax went through only the fax service can tell.
  if (job.ok()) {
    messages_.AddMessage(ICON_INFO, CCheckInSheet::FillText(LoadQString(IDS_SHEET_QUEUED), where));
  } else if (job.error == SheetJob::kRange) {
    messages_.AddMessage(ICON_ERROR, IDS_SHEET_NO_PAGES);
  } else {
    messages_.AddMessage(ICON_ERROR,
                         CCheckInSheet::FillText(LoadQString(IDS_SHEET_PRINT_FAILED), where));
  }
}

namespace {
// The piece's table has one entry, which creates the command with new and returns it as IPrinting.
const PrintPiece kPrintPiece{[](QWidget* mainWindow, CTressilDoc& doc, CMessageList& messages,
                                const IPrinterSource* printers) -> IPrinting* {
  return new CPrintCommand(mainWindow, doc, messages, printers);
}};
}  // namespace
}  // namespace tressil

TRESSIL_PIECE_ENTRY(print) { return &tressil::kPrintPiece; }
