#pragma once
// The commands of tressil-cli. Each takes the arguments after its name and returns the
// exit status: 0 on success, 1 after writing the error on stderr.
#include <string>
#include <vector>

namespace tressil::cli {

using Args = std::vector<std::string>;

int RunDump(const Args& args);
int RunImport(const Args& args);
int RunExport(const Args& args);
int RunSend(const Args& args);
// The check-in sheet into a PDF; the printers as the desk sees them.
int RunPrint(const Args& args);
int RunPrinters(const Args& args);
int RunDesk(const Args& args);
// The day's report as text or JSON; with --pdf, handed to the printing helper.
int RunReport(const Args& args);
// The printing helper's report: the same, with the PDF drawn.
int RunReportPdf(const Args& args);
int RunCheck(const Args& args);
// The court board of a stored day: its JSON, or served on the network.
int RunBoard(const Args& args);

// The data folder: --data-dir when given, else $XDG_DATA_HOME/Tressil, else
// ~/.local/share/Tressil (where the desk program keeps its settings and archive).
std::string DefaultDataFolder();
// The data folder of --data-dir (the default when empty), made absolute: the settings record
// paths in it that the desk, started from another folder, must find.
std::string DataFolder(std::string option);
// $TMPDIR, else /tmp: where Plandor and Tressil exchange files on one machine.
std::string TempFolder();

}  // namespace tressil::cli
