// board: the court board of a stored day, printed or served read-only; the file is watched
// so that a machine reading the desk's archive folder can drive the clubhouse screen.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "CliCommon.h"
#include "Commands.h"
#include "board/Board.h"
#include "board/BoardServer.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

namespace tressil::cli {
namespace {

const char* kBoardUsage =
    "usage : tressil-cli board JOUR.tsl [--json] [--serve PORT] [--bind ADRESSE]";

std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

// What tells that the file was replaced or rewritten.
struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  off_t size = 0;
  long long mtimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_ino, st.st_size,
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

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
  bool serve = false;
  long port = 0;
  std::string bind = "0.0.0.0";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--serve" && i + 1 < args.size()) {
      serve = true;
      char* end = nullptr;
      port = std::strtol(args[++i].c_str(), &end, 10);
      // 0 asks the system for a free port (printed on start).
      if (args[i].empty() || *end || (port != 0 && (port < 1024 || port > 65535)))
        return Fail("port invalide : " + args[i] + " (1024 à 65535)");
    } else if (a == "--bind" && i + 1 < args.size()) {
      bind = args[++i];
    } else if (file.empty() && !a.empty() && a[0] != '-') {
      file = a;
    } else {
      return Fail(kBoardUsage);
    }
  }
  if (file.empty()) return Fail(kBoardUsage);

  CBoardPublisher publisher;
  std::shared_ptr<const BoardSnapshot> snapshot;
  FileStamp stamp = StampOf(file);
  if (!LoadAndPublish(file, publisher, &snapshot)) return 1;
  if (json || !serve) {
    std::cout << snapshot->json << "\n";
    std::cout.flush();
    if (!std::cout) return Fail("écriture sur la sortie impossible");
    if (!serve) return 0;
  }

  CBoardServer server;
  server.Publish(snapshot);
  if (const std::string error = server.Start(static_cast<int>(port), bind); !error.empty())
    return Fail("serveur du tableau des courts : " + error);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Every interface is reached from this machine through loopback; an IPv6 address goes in
  // brackets in an address to type.
  const std::string host = bind == "0.0.0.0" ? "127.0.0.1" : bind == "::" ? "::1" : bind;
  std::cerr << "Tableau des courts : http://"
            << (host.find(':') != std::string::npos ? "[" + host + "]" : host) << ":"
            << server.Port() << "/ (Ctrl+C pour arrêter)\n";

  // Read-only: the file is read again only when it changed. Looked at every second, so a
  // change made at the desk is on the screens within about a second of being saved.
  auto nextCheck = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (!gStop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (std::chrono::steady_clock::now() < nextCheck) continue;
    nextCheck += std::chrono::seconds(1);
    const FileStamp now = StampOf(file);
    if (now == stamp) continue;
    stamp = now;
    if (!now.exists) {
      // Said once; the file put back is read again.
      Fail(file + " : fichier introuvable (supprimé ou déplacé), le tableau reste tel qu'il était");
      continue;
    }
    // A day that cannot be read (written halfway, damaged) keeps the board as it was.
    if (LoadAndPublish(file, publisher, &snapshot)) server.Publish(snapshot);
  }
  server.Stop();
  return 0;
}

}  // namespace tressil::cli
