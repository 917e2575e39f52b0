#pragma once
// Printing the check-in sheet from the main window: page set-up (57606), the print dialog
// and its pages (57607), the preview (57609) and the fax (32791), which prints on a printer
// of its own so that the desk's printer and its layout stay as they were.
#include <QString>
#include <functional>
#include <memory>

#include "PrinterList.h"
#include "comm/Pieces.h"

class QDialog;
class QPrinter;
class QWidget;

namespace tressil {

class CMessageList;
class CTressilDoc;
struct SheetJob;
struct DayReport;

// The printing piece's command: made when printing is first needed, it lists the printers
// once for the run.
class CPrintCommand : public IPrinting {
 public:
  // doc and messages must outlive the command; the printers come from `source`, or from
  // CUPS when it is null.
  CPrintCommand(QWidget* mainWindow, CTressilDoc& doc, CMessageList& messages,
                const IPrinterSource* source);
  ~CPrintCommand() override;

  // The desk's printer settings for this run, made on first use (the system's default).
  QPrinter& Printer();
  bool HasPrinter() const { return printer_ != nullptr; }
  const CPrinterList& Printers() const { return list_; }

  // At least one printer listed.
  bool CanPrint() const override;
  // The queue the fax command prints on: the first fax queue, or -1.
  int FaxIndex() const override;

  void PageSetup() override;
  void Print() override;
  void Preview() override;
  // Prints in fax mode (no stripes) on the fax queue; the desk's printer is left alone.
  void Fax() override;
  void PreviewBoardPoster(const QString& tournament, const QString& address,
                          const QString& dayCode, const QImage& code) override;
  // Builds the day's report and shows it; its buttons call the three below.
  void ShowDayReport() override;
  // The report on the desk's printer, after the print dialog.
  void PrintReport(const DayReport& report);
  void PreviewReport(const DayReport& report);
  // Asks where, then writes the report as a PDF.
  void SaveReportPdf(const DayReport& report);
  // A one-page A4 portrait poster drawn by `paint` on a printer of its own (the desk's
  // page layout stays): the preview, from which it is printed or saved as PDF.
  void PreviewPoster(const std::function<bool(QPrinter&)>& paint);

  // The print dialog for that many pages; true to print. Tests replace it.
  std::function<bool(QPrinter&, int pageCount)> askPrint;
  // Shows the preview; `paint` draws the sheet on the printer it is given.
  std::function<void(QPrinter&, const std::function<void(QPrinter*)>& paint)> showPreview;
  std::function<void(QPrinter&)> askPageSetup;
  // The PDF file the report goes to; "" when the user cancels.
  std::function<QString()> askReportPdf;
  // Shows the report's dialog (modal).
  std::function<void(QDialog&)> showReport;

 private:
  // Asks, prints the pages chosen and says in the messages list where the sheet went.
  void Run(QPrinter& printer, bool fax);
  SheetJob Draw(QPrinter& printer, bool fax, bool preview, int from, int to);

  QWidget* mainWindow_;
  CTressilDoc& doc_;
  CMessageList& messages_;
  CPrinterList list_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace tressil
