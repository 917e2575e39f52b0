// The court board's server against phones that follow the board and never read, on the
// 2,000-match day: 500 event streams (half compressed), 100 changes published at a desk's
// pace. Target: what the server holds stays bounded (each stream one event at most, on the
// server's side of the connection too), and every such stream is dropped once it has taken
// nothing for 60 s, freeing its memory and its slot.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/board/HttpClient.h"
#include "BigDay.h"
#include "board/Board.h"
#include "board/BoardServer.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"
#include "model/XmlStream.h"
#include "NoPorts.h"

using namespace tressil;
using namespace std::chrono_literals;

namespace {

double ResidentMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The system's memory for every TCP buffer (both ends of loopback), from /proc/net/sockstat.
double KernelTcpMB() {
  std::ifstream stat("/proc/net/sockstat");
  std::string word;
  while (stat >> word)
    if (word == "mem") {
      long pages = 0;
      stat >> pages;
      return double(pages) * 4096 / (1024.0 * 1024.0);
    }
  return 0;
}

void BM_FiveHundredStreamsThatNeverRead(benchmark::State& state) {
  NoPorts ports;
  CSettingsStore settings;
  CTressilDoc doc(DocumentPaths{"/nonexistent", "/tmp"}, ports, ports, settings);
  CXmlReader reader(BigDayPath());
  if (!ReadExchangeDay(reader, doc.tournoi, doc.matches, doc.joueurs) ||
      doc.matches.size() != kBigDayMatches) {
    state.SkipWithError("the big day did not load");
    return;
  }
  CBoardPublisher publisher;
  CBoardServer server;
  server.Publish(publisher.Publish(doc));
  if (!server.Start(0, "127.0.0.1").empty()) {
    state.SkipWithError("server did not start");
    return;
  }
  const int port = server.Port();
  for (auto _ : state) {
    const double before = ResidentMB();
    const double kernelBefore = KernelTcpMB();
    constexpr int kStreams = 500;
    std::vector<HttpConnection> phones;
    phones.reserve(kStreams);
    for (int i = 0; i < kStreams; ++i) {
      const std::string from = "127.0.5." + std::to_string(1 + i / 32);
      phones.emplace_back(port, from.c_str());
      phones.back().Send(std::string("GET /events HTTP/1.1\r\nHost: x\r\n") +
                         (i % 2 ? "Accept-Encoding: gzip\r\n" : "") + "\r\n");
    }
    std::this_thread::sleep_for(2s);  // every stream under way

    // 100 launches, one every 100 ms, each published as the desk does.
    double peak = 0, queuedPeak = 0, kernelPeak = 0;
    int open = 0;
    for (int change = 0; change < 100; ++change) {
      CMatch& m = doc.matches[static_cast<std::size_t>(change) * 17];
      m.heureLancement = "10:" + std::to_string(10 + change % 50);
      m.courtLancement = m.boite.court;
      server.Publish(publisher.Publish(doc));
      std::this_thread::sleep_for(100ms);
      peak = std::max(peak, ResidentMB());
      const auto queues = ServerSendQueues(port);
      double queued = 0;
      for (const auto& [client, bytes] : queues) queued += double(bytes) / (1024.0 * 1024.0);
      queuedPeak = std::max(queuedPeak, queued);
      kernelPeak = std::max(kernelPeak, KernelTcpMB() - kernelBefore);
      open = static_cast<int>(queues.size());
    }
    // Then nothing: each stream goes once it has taken nothing for 60 s.
    const auto quiet = std::chrono::steady_clock::now();
    int left = open;
    while ((left = static_cast<int>(ServerSendQueues(port).size())) > 0 &&
           std::chrono::steady_clock::now() - quiet < 120s)
      std::this_thread::sleep_for(500ms);
    const double droppedAfter =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - quiet).count();
    phones.clear();
    std::this_thread::sleep_for(1s);

    state.counters["streams"] = kStreams;
    state.counters["open_at_change_100"] = open;
    state.counters["rss_before_MB"] = before;
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_per_stream_kB"] = (peak - before) * 1024.0 / kStreams;
    state.counters["server_send_queues_peak_MB"] = queuedPeak;
    state.counters["kernel_tcp_peak_MB"] = kernelPeak;
    state.counters["all_dropped_after_s"] = droppedAfter;
    state.counters["still_open"] = left;
    state.counters["rss_after_MB"] = ResidentMB();
    malloc_trim(0);  // what the allocator keeps for later is not held by the streams
    state.counters["rss_after_trim_MB"] = ResidentMB();
    state.counters["snapshot_kB"] = double(publisher.Latest()->json.size()) / 1024.0;
  }
  server.Stop();
}
BENCHMARK(BM_FiveHundredStreamsThatNeverRead)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
