/*
 * Parses the report command's arguments, loads the stored day into a document of its own and
 * builds its day report. The report goes to stdout as text or JSON, and to a PDF through a writer
 * the caller passes in. A caller with no writer passes an empty function, and --pdf is then
 * refused.
 */
#include "ReportCommand.h"

#include <iostream>

#include "CliCommon.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "report/DayReport.h"

namespace tressil::cli {

const char* const kReportUsage = "usage : tressil-cli report JOUR(.tsl|.pgx) [--json] [--pdf SORTIE.pdf]";

bool WantsReportPdf(const Args& args) {
  for (const std::string& a : args)
    if (a == "--pdf") return true;
  return false;
}

int ReportDay(const Args& args, const ReportPdfWriter& pdf) {
  std::string day, out;
  bool json = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--pdf" && i + 1 < args.size() && !args[i + 1].empty()) {
      out = args[++i];
    } else if (day.empty() && !args[i].empty() && args[i][0] != '-') {
      day = args[i];
    } else {
      return Fail(kReportUsage);
    }
  }
  // The !pdf test refuses --pdf when the caller has no writer.
  if (day.empty() || (WantsReportPdf(args) && (out.empty() || !pdf))) return Fail(kReportUsage);

  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc({TempFolder() + "/tressil-cli", TempFolder()}, port, port, settings);
  doc.KeepNoHistory();
  if (!LoadDay(day, doc, port)) return FailWith(port, "lecture impossible");
  const DayReport report = BuildDayReport(doc.tournoi, doc.matches, doc.joueurs);
  // The PDF first: a failure says so before anything is written on stdout.
  if (!out.empty() && !pdf(report, out)) return Fail("Le fichier " + out + " ne peut pas être écrit.");
  std::cout << (json ? DayReportJson(report) + "\n" : DayReportText(report));
  std::cout.flush();
  // The stream is flushed and then tested, so a failed write on stdout becomes a failure status.
  return std::cout ? 0 : Fail("écriture sur la sortie impossible");
}

}  // namespace tressil::cli
