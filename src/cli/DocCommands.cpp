// dump, import, export: the planning document without a screen.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"
#include "PlanningJson.h"
#include "Version.h"
#include "document/Ports.h"
#include "document/Settings.h"
#include "document/Strings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil::cli {
namespace {

// What the desk would show, kept for stderr. The one question an import may ask (the day
// is archived already) is answered by --force.
class ConsolePort : public IMessagePort, public IQuestionPort {
 public:
  explicit ConsolePort(bool force = false) : force_(force) {}
  void AddMessage(int icon, const std::string& text) override {
    if (icon != ICON_INFO) errors.push_back(text);
  }
  void ClearMessages() override {}
  bool AskYesNo(const std::string&) override {
    asked = true;
    return force_;
  }
  Answer AskYesNoCancel(const std::string&) override { return Answer::No; }
  void ReportError(const std::string& text) override { errors.push_back(text); }

  std::vector<std::string> errors;
  bool asked = false;

 private:
  bool force_;
};

// Tabs separate columns in the messages list; on a terminal a colon reads better.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n') c = ' ';
  }
  return text;
}

int Fail(const std::string& text) {
  std::cerr << "tressil-cli: " << OneLine(text) << "\n";
  return 1;
}

int FailWith(const ConsolePort& port, const std::string& fallback) {
  if (port.errors.empty()) return Fail(fallback);
  for (const auto& e : port.errors) Fail(e);
  return 1;
}

bool EndsWithTsl(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".tsl";
}

DocumentPaths ScratchPaths() { return {TempFolder() + "/tressil-cli", TempFolder()}; }

// Loads a .tsl, or an exchange file as an import leaves it (columns, names, no overlap
// resolution). A file of another name that is no exchange file is tried as a .tsl.
bool LoadDay(const std::string& path, CTressilDoc& doc, ConsolePort& port) {
  if (!EndsWithTsl(path)) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
      port.errors.push_back("Le fichier " + path + " ne peut pas être lu.");
      return false;
    }
    if (CheckExchangeFile(*bytes) != ExchangeCheck::Unreadable) {
      CXmlReader reader = CXmlReader::FromBytes(*bytes);
      return ReadExchangeDay(reader, doc.tournoi, doc.matches, doc.joueurs);
    }
    if (!doc.OnOpenDocument(path)) {
      port.errors.clear();
      port.errors.push_back("Le fichier " + path +
                            " n'est ni un fichier d'échange ni un planning Tressil.");
      return false;
    }
    return true;
  }
  return doc.OnOpenDocument(path);
}

}  // namespace

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/Tressil";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/Tressil";
}

std::string TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string t = tmp && *tmp ? tmp : "/tmp";
  while (t.size() > 1 && t.back() == '/') t.pop_back();
  return t;
}

int RunDump(const Args& args) {
  if (args.size() != 1) return Fail("usage : tressil-cli dump FICHIER");
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(ScratchPaths(), port, port, settings);
  if (!LoadDay(args[0], doc, port)) return FailWith(port, "lecture impossible");
  const auto json = DayToJson(doc.tournoi, doc.matches, doc.joueurs);
  std::cout << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << "\n";
  std::cout.flush();
  return std::cout ? 0 : Fail("écriture sur la sortie impossible");
}

int RunImport(const Args& args) {
  std::string file;
  std::string dataDir;
  bool force = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--force") {
      force = true;
    } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
      dataDir = args[++i];
    } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
      file = args[i];
    } else {
      return Fail("usage : tressil-cli import FICHIER.pgx [--data-dir DOSSIER] [--force]");
    }
  }
  if (file.empty())
    return Fail("usage : tressil-cli import FICHIER.pgx [--data-dir DOSSIER] [--force]");
  if (dataDir.empty()) dataDir = DefaultDataFolder();
  while (dataDir.size() > 1 && dataDir.back() == '/') dataDir.pop_back();

  // The provenance test of the desk's import commands.
  CTournoi header;
  ReadPlanningHeader(file, header);
  if (header.src != "Plandor") return Fail(file + " : " + LoadString(IDS_NOT_FROM_PLANDOR));

  if (!MakeDirectories(dataDir)) return Fail("Le dossier " + dataDir + " ne peut pas être créé.");
  const std::string settingsPath = dataDir + "/" + FrenchString(IDS_APP_NAME) + ".xml";
  CSettingsStore settings;
  settings.LoadSettings(settingsPath);
  ConsolePort port(force);
  CTressilDoc doc({dataDir + "/Planning", TempFolder()}, port, port, settings);
  if (!doc.ImportPlanning(file)) {
    if (port.asked && !force) {
      // The first line of question 135 says what is wrong; the option says what to do.
      std::string text = FormatText(LoadString(IDS_ARCHIVE_EXISTS).c_str(), header.date.c_str());
      return Fail(text.substr(0, text.find('\n')) + " (--force pour le remplacer)");
    }
    return FailWith(port, "importation impossible");
  }
  // The day was imported but could not be archived: docCourant is left as it was.
  if (!port.errors.empty()) return FailWith(port, "");
  const std::string archive = doc.GetArchivePath();
  if (doc.matches.empty())
    std::cerr << "tressil-cli: aucun match ce jour-là, rien n'a été archivé\n";
  if (!settings.SaveSettings(settingsPath, TRESSIL_PRODUCT_VERSION))
    return Fail("Les réglages " + settingsPath + " ne peuvent pas être écrits.");
  std::cout << archive << "\n";
  return 0;
}

int RunExport(const Args& args) {
  if (args.size() != 2) return Fail("usage : tressil-cli export FICHIER SORTIE.pgx");
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(ScratchPaths(), port, port, settings);
  if (!LoadDay(args[0], doc, port)) return FailWith(port, "lecture impossible");
  // Written whole through a temporary file: a failure leaves any older file untouched.
  if (!doc.WritePlanning(args[1])) return Fail("Le fichier " + args[1] + " ne peut pas être écrit.");
  return 0;
}

}  // namespace tressil::cli
