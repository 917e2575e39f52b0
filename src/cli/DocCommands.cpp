// dump, import, export: the planning document without a screen.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CliCommon.h"
#include "Commands.h"
#include "PlanningJson.h"
#include "Version.h"
#include "document/DayFormats.h"
#include "document/DayLock.h"
#include "document/Ports.h"
#include "document/Settings.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"
#include "model/FileUtil.h"
#include "model/XmlStream.h"

namespace tressil::cli {
namespace {

DocumentPaths ScratchPaths() { return {TempFolder() + "/tressil-cli", TempFolder()}; }

}  // namespace

int RunDump(const Args& args) {
  if (args.size() != 1) return Fail("usage : tressil-cli dump FICHIER");
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(ScratchPaths(), port, port, settings);
  doc.KeepNoHistory();  // nothing here is undone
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
  dataDir = DataFolder(dataDir);

  // The provenance test of the desk's import commands, on the one reading of the file.
  auto bytes = ReadWholeFile(file);
  CXmlReader reader = CXmlReader::FromBytes(bytes ? std::move(*bytes) : std::string());
  CTournoi header;
  if (CheckExchangeReader(reader, &header) != ExchangeCheck::Ok)
    return Fail(file + " : " + LoadString(IDS_NOT_FROM_PLANDOR));

  if (!MakeDirectories(dataDir)) return Fail("Le dossier " + dataDir + " ne peut pas être créé.");
  const std::string settingsPath = dataDir + "/" + FrenchString(IDS_APP_NAME) + ".xml";
  CSettingsStore settings;
  LoadDataSettings(settings, settingsPath);
  // A run that archived this very day but could not record it in the settings left an
  // archive that holds exactly this import and is not the current day: replacing it loses
  // nothing, so it needs no --force.
  const std::string planningFolder = dataDir + "/Planning";
  const std::string archivePath = GetArchivePath(planningFolder, header);
  // The whole import in one hold of the day, and not over a desk that has it open. A
  // tournament not archived yet has no day to lose, and gets no empty folder if refused.
  std::optional<CDayWriteLock> hold;
  if (std::filesystem::is_directory(std::filesystem::path(archivePath).parent_path()))
    hold.emplace(archivePath);
  if (hold && !hold->Held())
    return Fail("le planning " + archivePath + " ne peut pas être verrouillé : " + hold->Reason());
  if (const auto desk = DeskLockHolder(archivePath); desk && !force) {
    return Fail(FormatText(LoadString(IDS_DAY_HELD).c_str(), desk->host.c_str(), desk->pid) +
                " ; --force pour le remplacer quand même");
  }
  if (FileExists(archivePath) && settings.GetSetting("general", "docCourant", "") != archivePath) {
    const auto again = ReadWholeFile(file);  // only for a day archived already
    if (again && ArchiveHoldsImport(*again, planningFolder)) force = true;
  }
  ConsolePort port(force);
  CTressilDoc doc({planningFolder, TempFolder()}, port, port, settings);
  doc.KeepNoHistory();  // nothing here is undone
  if (!doc.ImportPlanning(file, reader)) {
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
  std::string reason;
  if (!settings.SaveSettings(settingsPath, TRESSIL_PRODUCT_VERSION, &reason)) {
    const std::string archived =
        doc.matches.empty() ? "Le planning est importé" : "Le planning est archivé dans " + archive;
    return Fail(archived + ", mais le planning courant ne peut pas être enregistré dans les réglages " +
                settingsPath + " : " + reason);
  }
  std::cout << archive << "\n";
  return 0;
}

int RunExport(const Args& args) {
  if (args.size() != 2) return Fail("usage : tressil-cli export FICHIER SORTIE.pgx");
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(ScratchPaths(), port, port, settings);
  doc.KeepNoHistory();  // nothing here is undone
  if (!LoadDay(args[0], doc, port)) return FailWith(port, "lecture impossible");
  // Written whole through a temporary file: a failure leaves any older file untouched.
  std::string reason;
  if (!doc.WritePlanning(args[1], &reason))
    return Fail("Le fichier " + args[1] + " ne peut pas être écrit : " + reason);
  return 0;
}

}  // namespace tressil::cli
