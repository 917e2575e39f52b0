// board: the court board of a stored day, printed, served read-only or published to a web
// server; the file is watched so that a machine reading the desk's archive folder can drive
// the clubhouse screen and the public board.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "CliCommon.h"
#include "Commands.h"
#include "board/Board.h"
#include "board/BoardServer.h"
#include "document/Settings.h"
#include "document/PlayerDesk.h"
#include "document/TressilDoc.h"
#include "forecast/Forecast.h"
#include "model/FileStamp.h"
#include "model/FileUtil.h"
#include "publish/ServerPublisher.h"

namespace tressil::cli {
namespace {

const char* kBoardUsage =
    "usage : tressil-cli board JOUR.tsl [--at \"JJ/MM/AAAA HH:MM\"] [--json] [--serve PORT] "
    "[--bind ADRESSE] [--publish URL [--key-file FICHIER]] | --code";

std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

DocumentPaths ScratchPaths() { return {TempFolder() + "/tressil-cli", TempFolder()}; }

// Loads the day and publishes it; false (with the reason on stderr) when it cannot be read.
bool LoadAndPublish(const std::string& path, CBoardPublisher& publisher,
                    std::shared_ptr<const BoardSnapshot>* out) {
  ConsolePort port;
  CSettingsStore settings;
  CTressilDoc doc(ScratchPaths(), port, port, settings);
  if (!LoadDay(path, doc, port)) {
    FailWith(port, "lecture impossible");
    return false;
  }
  *out = publisher.Publish(doc);
  return true;
}

}  // namespace

int RunBoard(const Args& args) {
  std::string file;
  bool json = false;
  bool code = false;
  bool serve = false;
  long port = 0;
  std::string bind = "0.0.0.0";
  std::string publishUrl;
  std::string keyFile;
  std::optional<LocalTime> at;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--code") {
      code = true;
    } else if (a == "--serve" && i + 1 < args.size()) {
      serve = true;
      char* end = nullptr;
      port = std::strtol(args[++i].c_str(), &end, 10);
      // 0 asks the system for a free port (printed on start).
      if (args[i].empty() || *end || (port != 0 && (port < 1024 || port > 65535)))
        return Fail("port invalide : " + args[i] + " (1024 à 65535)");
    } else if (a == "--publish" && i + 1 < args.size()) {
      publishUrl = args[++i];
      if (const std::string why = CServerPublisher::CheckUrl(publishUrl); !why.empty())
        return Fail("adresse de publication invalide : " + publishUrl + " (" + why + ")");
    } else if (a == "--at" && i + 1 < args.size()) {
      at = ReadMoment(args[++i]);
      if (!at) return Fail("--at \"JJ/MM/AAAA HH:MM\" attendu : " + args[i]);
    } else if (a == "--key-file" && i + 1 < args.size()) {
      keyFile = args[++i];
    } else if (a == "--bind" && i + 1 < args.size()) {
      bind = args[++i];
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      return Fail(kBoardUsage);
    }
  }
  if (file.empty() || (!keyFile.empty() && publishUrl.empty())) return Fail(kBoardUsage);
  if (code) {
    // The code players type on the page: kept beside the day, made on first asking.
    if (json || serve || !publishUrl.empty()) return Fail(kBoardUsage);
    if (!FileExists(file)) return Fail("fichier introuvable : " + file);
    std::string reason;
    const std::string dayCode = DayCodeOf(file, &reason);
    if (dayCode.empty()) return Fail("code du jour impossible \xC3\xA0 garder : " + reason);
    std::cout << dayCode << "\n";
    std::cout.flush();
    return std::cout ? 0 : Fail("\xC3\xA9" "criture sur la sortie impossible");
  }
  const bool publish = !publishUrl.empty();
  std::string key;
  if (publish) {
    // Never on the command line, where every user of the machine reads it.
    std::string error;
    if (!keyFile.empty()) {
      key = ReadKeyFile(keyFile, &error);
    } else if (const char* env = std::getenv("TRESSIL_BOARD_KEY")) {
      key = env;
      error = CheckKey(key);
    } else {
      error = "cl\xC3\xA9 de publication manquante (--key-file FICHIER ou TRESSIL_BOARD_KEY)";
    }
    if (!error.empty()) return Fail(error);
  }

  // The estimates are made for that moment, and the board says it was built then.
  CFixedClock fixed;
  struct ClockBack {
    bool set = false;
    ~ClockBack() {
      if (set) SetClock(nullptr);
    }
  } clockBack;
  if (at) {
    fixed.Set(*at);
    SetClock(&fixed);
    clockBack.set = true;
  }

  CBoardPublisher publisher;
  std::shared_ptr<const BoardSnapshot> snapshot;
  FileStamp stamp = FileStamp::Of(file);
  if (!LoadAndPublish(file, publisher, &snapshot)) return 1;
  if (json || (!serve && !publish)) {
    std::cout << snapshot->json << "\n";
    std::cout.flush();
    if (!std::cout) return Fail("écriture sur la sortie impossible");
    if (!serve && !publish) return 0;
  }

  CBoardServer server;
  if (serve) {
    server.Publish(snapshot);
    if (const std::string error = server.Start(static_cast<int>(port), bind); !error.empty())
      return Fail("serveur du tableau des courts : " + error);
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (serve) {
    // Every interface is reached from this machine through loopback; an IPv6 address goes in
    // brackets in an address to type.
    const std::string host = bind == "0.0.0.0" ? "127.0.0.1" : bind == "::" ? "::1" : bind;
    std::cerr << "Tableau des courts : http://"
              << (host.find(':') != std::string::npos ? "[" + host + "]" : host) << ":"
              << server.Port() << "/ (Ctrl+C pour arrêter)\n";
  }
  std::unique_ptr<CServerPublisher> remote;
  if (publish) {
    // Told from the publisher's thread, one whole line at a time; a failure once.
    remote = std::make_unique<CServerPublisher>(publishUrl, key, [](const PublishStatus& s) {
      std::string line = "Publication sur le serveur : " + StatusText(s);
      if (s.state == PublishStatus::State::Published)
        line += " (version " + std::to_string(s.version) + ")";
      else if (!s.detail.empty() && s.state != PublishStatus::State::Certificate)
        line += " (" + s.detail + ")";
      std::cerr << line + "\n" << std::flush;
    });
    remote->Publish(snapshot);
    std::cerr << "Publication du tableau des courts sur " << publishUrl
              << " (Ctrl+C pour arrêter)\n";
  }

  // Read-only: the file is read again only when it changed. Looked at every second, so a
  // change made at the desk is on the screens within about a second of being saved. On the
  // present's clock, a new minute makes the estimates again.
  auto nextCheck = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  int minute = MinutesOf(Clock().Now());
  while (!gStop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (std::chrono::steady_clock::now() < nextCheck) continue;
    nextCheck += std::chrono::seconds(1);
    const FileStamp now = FileStamp::Of(file);
    const int newMinute = MinutesOf(Clock().Now());
    const bool fileChanged = !(now == stamp);
    if (!fileChanged && newMinute == minute) continue;
    minute = newMinute;
    stamp = now;
    if (!now.exists) {
      if (!fileChanged) continue;
      // Said once; the file put back is read again.
      Fail(file + " : fichier introuvable (supprimé ou déplacé), le tableau reste tel qu'il était");
      continue;
    }
    // A day that cannot be read (written halfway, damaged) keeps the board as it was.
    if (LoadAndPublish(file, publisher, &snapshot)) {
      if (serve) server.Publish(snapshot);
      if (remote) remote->Publish(snapshot);
    }
  }
  server.Stop();
  remote.reset();
  return 0;
}

}  // namespace tressil::cli
