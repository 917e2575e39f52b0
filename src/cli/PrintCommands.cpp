// print, printers: the check-in sheet into a PDF and the printer list, as the desk sees
// them. Qt draws offscreen: the command line never opens a window.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "CheckInSheet.h"
#include "CliCommon.h"
#include "Commands.h"
#include "DayReportPage.h"
#include "ReportCommand.h"
#include "PrinterList.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"

namespace tressil::cli {
namespace {

// Printed for --help, and appended to the argument errors.
constexpr const char* kPrintUsage =
    "usage : tressil-cli print JOUR(.tsl|.pgx) --pdf SORTIE.pdf [--landscape] [--fax] "
    "[--pages N[-M]]";

// Returns null when a Qt application already exists, so the callers below create at most one. The
// platform is set to offscreen before construction. argc and argv are static because
// QGuiApplication keeps references to them for its whole life.
std::unique_ptr<QGuiApplication> StartQt() {
  if (QGuiApplication::instance()) return nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tressil-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// "N" or "N-M", 1 <= N <= M.
bool ParsePages(const std::string& text, int& from, int& to) {
  // For example, "3" gives 3 to 3 and "2-5" gives 2 to 5. "5-2" fails the order test, "1-2-3"
  // gives three parts and is refused, and a non-number fails toInt.
  const QString t = QString::fromStdString(text);
  const QStringList parts = t.split('-');
  if (parts.size() > 2) return false;
  bool ok1 = false;
  // Starts true so a single number, which has no second part to parse, still passes.
  bool ok2 = true;
  from = parts[0].toInt(&ok1);
  to = parts.size() == 2 ? parts[1].toInt(&ok2) : from;
  return ok1 && ok2 && from >= 1 && to >= from;
}

}  // namespace

// The arguments come in any order, and the first bare word is the day. A second bare word, an
// unknown option, or --pdf or --pages with no value after it gives the usage error. Without
// --pages, from and to stay 0 and are passed on as they are.
int RunPrint(const Args& args) {
  if (args.size() == 1 && args[0] == "--help") {
    std::cout << kPrintUsage << "\n";
    return 0;
  }
  std::string day, pdf;
  bool landscape = false, fax = false;
  int from = 0, to = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pdf" && i + 1 < args.size()) {
      pdf = args[++i];
    } else if (args[i] == "--landscape") {
      landscape = true;
    } else if (args[i] == "--fax") {
      fax = true;
    } else if (args[i] == "--pages" && i + 1 < args.size()) {
      if (!ParsePages(args[++i], from, to)) return Fail(std::string("pages : N ou N-M attendu. ") + kPrintUsage);
    } else if (day.empty() && !args[i].empty() && args[i][0] != '-') {
      day = args[i];
    } else {
      return Fail(kPrintUsage);
    }
  }
  if (day.empty() || pdf.empty()) return Fail(kPrintUsage);

  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc({TempFolder() + "/tressil-cli", TempFolder()}, port, port, settings);
  if (!LoadDay(day, doc, port)) return FailWith(port, "lecture impossible");

  // Held in a local so the Qt application, when this call creates one, lives until RunPrint
  // returns.
  auto app = StartQt();
  // Written beside the target, then renamed over it: a failure leaves any older PDF whole.
  const std::string temp = pdf + ".part";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(temp));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // The PDF's document name is the tournament date.
  printer.setDocName(QString::fromStdString(doc.tournoi.date));
  SheetOptions options;
  options.fax = fax;
  const SheetJob job =
      PrintCheckInSheet(printer, doc.tournoi, doc.matches, doc.joueurs, options, from, to);
  // A page range past the end of the sheet is reported together with the sheet's real page count.
  if (job.error == SheetJob::kRange) {
    return Fail("la feuille de pointage n'a que " + std::to_string(job.pageCount) + " page(s)");
  }
  // On any other failure, or when the rename fails, the partial file is deleted and the target is
  // left as it was.
  if (!job.ok() || std::rename(temp.c_str(), pdf.c_str()) != 0) {
    std::remove(temp.c_str());
    return Fail("Le fichier " + pdf + " ne peut pas être écrit.");
  }
  // stdout carries only the number of pages printed.
  std::cout << job.pagesPrinted << "\n";
  return 0;
}

// Qt starts only inside the writer, so only when ReportDay actually writes a PDF. app is captured
// by reference and lives until this function returns.
int RunReportPdf(const Args& args) {
  if (args.size() == 1 && args[0] == "--help") {
    std::cout << kReportUsage << "\n";
    return 0;
  }
  std::unique_ptr<QGuiApplication> app;
  return ReportDay(args, [&app](const DayReport& report, const std::string& path) {
    app = StartQt();
    return WriteDayReportPdf(report, QString::fromStdString(path));
  });
}

int RunPrinters(const Args& args) {
  if (args.size() == 1 && args[0] == "--help") {
    std::cout << "usage : tressil-cli printers\n";
    return 0;
  }
  if (!args.empty()) return Fail("usage : tressil-cli printers");
  CPrinterList list;
  list.Build(CCupsPrinterSource());
  // The one index FindFax returns is the line that gets the fax tag.
  const int fax = list.FindFax(0);
  for (int i = 0; i < list.GetCount(); ++i) {
    std::cout << list.GetName(i).toStdString() << "\t" << list.GetPort(i).toStdString()
              << (i == fax ? "\tfax" : "") << "\n";
  }
  return 0;
}

}  // namespace tressil::cli
