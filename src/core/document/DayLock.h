#pragma once
// Two kinds of hold on an archived day, so that two writers never lose each other's work.
//
// CDayWriteLock: the short hold of one read-modify-write (a tressil-cli command, a save of
// the desk). An flock on the day's folder: the day itself is replaced whole by a rename at
// each write, so a lock on its file would not outlive the first write. Concurrent holders
// take turns; the lock dies with its process. Within one process the holds of one folder
// nest, so a command may hold the day around a save that takes the hold too.
//
// The desk lock: while the desk has a day open, a file beside it ("DAY.tsl.verrou") names
// the host and the process, as office programs do. Writers from outside refuse a day so
// held unless forced. A lock whose process is gone on this host is stale and taken over.
// The lock belongs to its owner: a desk removes only its own, and a live desk's lock is
// taken over only when the user of another desk says so.
#include <optional>
#include <string>

namespace tressil {

class CDayWriteLock {
 public:
  // Waits until the folder of archivePath is ours.
  explicit CDayWriteLock(const std::string& archivePath);
  CDayWriteLock(const CDayWriteLock&) = delete;
  CDayWriteLock& operator=(const CDayWriteLock&) = delete;
  ~CDayWriteLock();
  // False when the folder could not be opened or locked; Reason() then says why.
  bool Held() const { return fd_ >= 0; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string folder_;
  int fd_ = -1;
  std::string reason_;
};

// "DAY.tsl" -> "DAY.tsl.verrou".
std::string DeskLockPathFor(const std::string& archivePath);

struct DeskLockOwner {
  std::string host;
  long pid = 0;
  bool operator==(const DeskLockOwner&) const = default;
};

// This machine's name.
std::string HostName();
// This process, as a lock names it.
DeskLockOwner ThisDesk();
// The process is alive on this host, or runs on another host (which cannot be checked from
// here).
bool DeskOwnerAlive(const DeskLockOwner& owner);

// The desk that holds the day, when one does: a lock file naming a process that is alive on
// this host, or any process on another host (which cannot be checked from here). nullopt
// when there is no lock, or a stale or unreadable one.
std::optional<DeskLockOwner> DeskLockHolder(const std::string& archivePath);

// The desk's own hold of the day it shows.
class CDeskLock {
 public:
  CDeskLock() = default;
  CDeskLock(const CDeskLock&) = delete;
  CDeskLock& operator=(const CDeskLock&) = delete;
  ~CDeskLock() { Release(); }

  // Holds archivePath (releasing any other day held). False, with the other holder, when a
  // live desk elsewhere holds it: the day is then not held by us. `takeOver` replaces a
  // live desk's lock: the user of this desk said so.
  bool Acquire(const std::string& archivePath, DeskLockOwner* other = nullptr,
               bool takeOver = false);
  // Removes our lock file, if it is still ours.
  void Release();
  const std::string& HeldPath() const { return archive_; }

 private:
  std::string archive_;  // the day held; "" when none
};

}  // namespace tressil
