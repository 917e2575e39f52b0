#include "document/DayLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

#include "model/FileUtil.h"

namespace tressil {
namespace {

constexpr const char* kSuffix = ".verrou";

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<DeskLockOwner> ReadOwner(const std::string& lockPath) {
  const auto bytes = ReadWholeFile(lockPath, 4096);
  if (!bytes) return std::nullopt;
  const auto end = bytes->find('\n');
  if (end == std::string::npos || end == 0) return std::nullopt;
  DeskLockOwner owner;
  owner.host = bytes->substr(0, end);
  const std::string pid = bytes->substr(end + 1, bytes->find('\n', end + 1) - end - 1);
  char* stop = nullptr;
  owner.pid = std::strtol(pid.c_str(), &stop, 10);
  if (pid.empty() || *stop != '\0' || owner.pid <= 0) return std::nullopt;
  return owner;
}

bool IsMe(const DeskLockOwner& owner) { return owner == ThisDesk(); }

// The folders this process holds: a second flock of the same folder from this process
// would wait for itself.
struct HeldFolder {
  int fd;
  int count;
};
std::mutex& HeldMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, HeldFolder>& HeldFolders() {
  static std::map<std::string, HeldFolder> held;
  return held;
}

}  // namespace

CDayWriteLock::CDayWriteLock(const std::string& archivePath) : folder_(FolderOf(archivePath)) {
  std::lock_guard guard(HeldMutex());
  if (auto it = HeldFolders().find(folder_); it != HeldFolders().end()) {
    ++it->second.count;
    fd_ = it->second.fd;
    return;
  }
  const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    reason_ = SystemReason(errno);
    return;
  }
  int r;
  while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (r != 0) {
    reason_ = SystemReason(errno);
    ::close(fd);
    return;
  }
  fd_ = fd;
  HeldFolders()[folder_] = {fd, 1};
}

CDayWriteLock::~CDayWriteLock() {
  if (fd_ < 0) return;
  std::lock_guard guard(HeldMutex());
  auto it = HeldFolders().find(folder_);
  if (it != HeldFolders().end() && --it->second.count == 0) {
    ::close(it->second.fd);  // the lock goes with the descriptor
    HeldFolders().erase(it);
  }
}

std::string DeskLockPathFor(const std::string& archivePath) { return archivePath + kSuffix; }

std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "?";
  return name;
}

DeskLockOwner ThisDesk() { return {HostName(), static_cast<long>(::getpid())}; }

bool DeskOwnerAlive(const DeskLockOwner& owner) {
  if (owner.host != HostName()) return true;  // cannot be checked from here
  return ::kill(static_cast<pid_t>(owner.pid), 0) == 0 || errno == EPERM;
}

std::optional<DeskLockOwner> DeskLockHolder(const std::string& archivePath) {
  auto owner = ReadOwner(DeskLockPathFor(archivePath));
  if (!owner || !DeskOwnerAlive(*owner)) return std::nullopt;
  return owner;
}

bool CDeskLock::Acquire(const std::string& archivePath, DeskLockOwner* other, bool takeOver) {
  if (archivePath == archive_) {
    // Still ours? Another desk may have taken it over meanwhile.
    const auto now = ReadOwner(DeskLockPathFor(archivePath));
    if (!now || IsMe(*now) || !DeskOwnerAlive(*now)) return true;
    if (!takeOver) {
      if (other) *other = *now;
      archive_.clear();  // not ours any more: nothing of ours to remove
      return false;
    }
  }
  Release();
  const std::string lockPath = DeskLockPathFor(archivePath);
  if (auto holder = DeskLockHolder(archivePath); holder && !IsMe(*holder) && !takeOver) {
    if (other) *other = *holder;
    return false;
  }
  // None, stale, or ours from before: written whole, then read back, so that of two desks
  // taking over one stale lock at once only the last writer believes it holds the day.
  // Never flushed to the disk: after a power cut it would name a desk that is gone anyway.
  const std::string me = HostName() + "\n" + std::to_string(::getpid()) + "\n";
  if (!MakeDirectories(FolderOf(lockPath)) ||
      !WriteFileAtomic(lockPath, me, nullptr, FileFlush::NotNeeded)) {
    // A folder we cannot write in: nobody else can lock it either; work on unlocked.
    return true;
  }
  const auto now = ReadOwner(lockPath);
  if (now && !IsMe(*now)) {
    if (other) *other = *now;
    return false;
  }
  archive_ = archivePath;
  return true;
}

void CDeskLock::Release() {
  if (archive_.empty()) return;
  const std::string lockPath = DeskLockPathFor(archive_);
  if (const auto owner = ReadOwner(lockPath); owner && IsMe(*owner)) RemoveFile(lockPath);
  archive_.clear();
}

}  // namespace tressil
