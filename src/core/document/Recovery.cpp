/*
 * Names recovery files after their archive and the desk that writes them (host and process),
 * parses such names back, tells whether that desk may still be writing, and finds a free set-aside
 * name. CRecoveryWriter queues writes and removals under one mutex for a worker thread started by
 * the first write. Each path a writer writes also sits in a process-wide multiset until it is
 * removed or the writer is destroyed. RecoveryOwnerLive reads that set for files owned by this
 * very process.
 */
#include "document/Recovery.h"

#include <cstdlib>
#include <ctime>
#include <set>
#include <utility>

#include "model/FileUtil.h"

namespace tressil {
namespace {

constexpr const char* kSuffix = ".recup";

// The recovery files the writers of this process have on disk: their owner is alive.
std::mutex& InUseMutex() {
  static std::mutex m;
  return m;
}
// A multiset, because two writers of this process may hold the same path; each takes out only its
// own entry, so the path stays in use until the last one lets go.
std::multiset<std::string>& InUse() {
  static std::multiset<std::string> paths;
  return paths;
}

// Splits "ARCHIVE.tsl.recup[.HOST.PID]"; false when the name is no recovery file's.
bool SplitRecoveryName(const std::string& path, std::string* archive,
                       std::optional<DeskLockOwner>* owner) {
  // Example: "/d/DAY.tsl.recup.pc.lan.412" gives archive "/d/DAY.tsl" (the match plus the four
  // characters of ".tsl"), host "pc.lan" and process 412. A marker inside a folder name, or at the
  // very start of the file name, makes no recovery file.
  const std::string marker = std::string(".tsl") + kSuffix;
  const auto slash = path.find_last_of('/');
  const auto at = path.rfind(marker);
  if (at == std::string::npos || (slash != std::string::npos && at < slash) ||
      at == (slash == std::string::npos ? 0 : slash + 1))
    return false;
  const std::string rest = path.substr(at + marker.size());
  std::optional<DeskLockOwner> found;
  if (!rest.empty()) {
    // ".HOST.PID": the host may hold dots, the process is the digits after the last one.
    const auto dot = rest.find_last_of('.');
    // Refused: a rest not opening with a dot (so a set-aside name "DAY.tsl.recup-..." is none), a
    // lone dot with no host, or a trailing dot with no digits.
    if (rest[0] != '.' || dot == 0 || dot + 1 >= rest.size()) return false;
    const std::string pid = rest.substr(dot + 1);
    // Nine digits at most keep strtol from overflowing; zero is refused just below.
    if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) return false;
    found = DeskLockOwner{rest.substr(1, dot - 1), std::strtol(pid.c_str(), nullptr, 10)};
    if (found->pid <= 0) return false;
  }
  if (archive) *archive = path.substr(0, at + 4);
  if (owner) *owner = found;
  return true;
}

}  // namespace

std::string RecoveryPathFor(const std::string& archivePath) {
  return RecoveryPathFor(archivePath, ThisDesk());
}

std::string RecoveryPathFor(const std::string& archivePath, const DeskLockOwner& owner) {
  return archivePath + kSuffix + "." + owner.host + "." + std::to_string(owner.pid);
}

std::string ArchivePathOfRecovery(const std::string& recoveryPath) {
  std::string archive;
  return SplitRecoveryName(recoveryPath, &archive, nullptr) ? archive : std::string();
}

std::optional<DeskLockOwner> RecoveryOwner(const std::string& recoveryPath) {
  std::optional<DeskLockOwner> owner;
  if (!SplitRecoveryName(recoveryPath, nullptr, &owner)) return std::nullopt;
  return owner;
}

bool RecoveryOwnerLive(const std::string& recoveryPath) {
  const auto owner = RecoveryOwner(recoveryPath);
  if (!owner) return false;  // a program of before, or not one at all
  // Inside this process, only the writers' tracking counts: a file left by a writer destroyed
  // earlier in this run is taken as gone.
  if (*owner == ThisDesk()) {
    std::lock_guard lock(InUseMutex());
    return InUse().count(recoveryPath) != 0;
  }
  // A process on another host cannot be looked up from here, so the day lock's current holder
  // decides.
  if (owner->host != HostName()) return DeskLockHolder(ArchivePathOfRecovery(recoveryPath)) == owner;
  return DeskOwnerAlive(*owner);
}

std::string SetAsideName(const std::string& recoveryPath, long long modifiedNs) {
  const std::time_t t = static_cast<std::time_t>(modifiedNs / 1000000000LL);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "-%Y-%m-%d_%Hh%Mm%S", &local);
  // Named after the day, not after the desk that wrote it.
  const std::string archive = ArchivePathOfRecovery(recoveryPath);
  // Example: ".../DAY.tsl.recup.pc.412" becomes ".../DAY.tsl.recup" plus a stamp of the file's
  // modification time in whole seconds; a name that does not parse keeps its own path as the base.
  const std::string base = (archive.empty() ? recoveryPath : archive + kSuffix) + stamp;
  std::string name = base;
  for (int n = 2; FileExists(name) && n < 1000; ++n) name = base + "-" + std::to_string(n);
  return name;
}

CRecoveryWriter::~CRecoveryWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // The worker drains every waiting job before it sees stop_, so the join waits for the disk.
  if (thread_.joinable()) thread_.join();
  // What is left on disk now belongs to a gone writer: the next start may offer it.
  std::lock_guard lock(InUseMutex());
  for (const std::string& path : written_) {
    if (auto it = InUse().find(path); it != InUse().end()) InUse().erase(it);
  }
}

void CRecoveryWriter::Track(const std::string& path, bool add) {
  std::lock_guard lock(InUseMutex());
  if (add) {
    // The process-wide set gains a path only the first time this writer writes it, so each writer
    // holds one entry per path at most.
    if (written_.insert(path).second) InUse().insert(path);
  } else if (written_.erase(path) != 0) {
    if (auto it = InUse().find(path); it != InUse().end()) InUse().erase(it);
  }
}

void CRecoveryWriter::Write(const std::string& path, std::string bytes) {
  Track(path, true);
  {
    std::lock_guard lock(mutex_);
    // A newer state of the day makes an older one still waiting useless.
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      // Only waiting writes go; a waiting removal stays, so write, remove, write still ends with
      // the file written.
      if (it->path == path && !it->remove) {
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
    jobs_.push_back(Job{path, std::move(bytes), false});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void CRecoveryWriter::Remove(const std::string& path) {
  Track(path, false);
  {
    std::lock_guard lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      // Waiting writes go too: the file is to end removed.
      if (it->path == path) {
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
    if (!thread_.joinable()) {
      // Nothing was ever written by this run: no need for a worker.
      RemoveFile(path);
      return;
    }
    jobs_.push_back(Job{path, {}, true});
  }
  wake_.notify_one();
}

void CRecoveryWriter::Flush() {
  std::unique_lock lock(mutex_);
  // busy_ covers the job the worker has taken off the queue but not yet finished.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

int CRecoveryWriter::Failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

std::string CRecoveryWriter::LastFailure() const {
  std::lock_guard lock(mutex_);
  return lastFailure_;
}

void CRecoveryWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to do
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // The disk work runs without the lock, so Write and Remove on the desk's thread never wait for
    // it.
    lock.unlock();
    bool ok = true;
    std::string reason;
    if (job.remove) {
      RemoveFile(job.path);
    } else {
      const auto slash = job.path.find_last_of('/');
      if (slash != std::string::npos) MakeDirectories(job.path.substr(0, slash));
      ok = WriteFileAtomic(job.path, job.bytes, &reason);
    }
    lock.lock();
    busy_ = false;
    // A removal neither sets nor clears the last failure and never counts as one; a write that
    // works clears it.
    if (!job.remove) lastFailure_ = ok ? std::string() : (reason.empty() ? "?" : reason);
    if (!ok) ++failures_;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace tressil
