#pragma once
// report: the day's report of a stored day, as text or JSON, and as a PDF through the
// printing helper (which alone loads Qt).
#include <functional>
#include <string>

#include "Commands.h"

namespace tressil {
struct DayReport;
}

namespace tressil::cli {

extern const char* const kReportUsage;

// Writes the report as a PDF at `path`; false when it could not be written.
using ReportPdfWriter = std::function<bool(const DayReport& report, const std::string& path)>;

// Loads the day, writes the report on stdout (text, or JSON with --json) and, with --pdf and
// a writer, the PDF. Without a writer --pdf is refused.
int ReportDay(const Args& args, const ReportPdfWriter& pdf);

// Whether the arguments ask for a PDF.
bool WantsReportPdf(const Args& args);

}  // namespace tressil::cli
