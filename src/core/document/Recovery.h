#pragma once
// Unsaved desk work kept on disk: after every change the open day is written, in its .tsl
// form, to a recovery file beside its archive, so that a crash, a power cut or a kill costs
// nothing. A normal save, or "Non" to the save question, removes it; the next start offers
// to restore one left behind.
//
// Each desk keeps its own recovery file, named by the owner its day lock names (host and
// process), so that two desks on one day never remove or overwrite each other's work; one
// is offered only once its owner is gone.
//
// The day is turned into bytes on the caller's thread (a snapshot, a millisecond or two for
// a big day); the file is written by a worker, so the desk never waits for the disk.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <optional>
#include <set>
#include <thread>

#include "document/DayLock.h"

namespace tressil {

// "DAY.tsl" -> "DAY.tsl.recup.HOST.PID", the owner's (this process when none is given).
// Not a .tsl name, so no list of archived days shows it.
std::string RecoveryPathFor(const std::string& archivePath);
std::string RecoveryPathFor(const std::string& archivePath, const DeskLockOwner& owner);
// The archive a recovery file belongs to ("" when the name is not a recovery file's). A
// plain "DAY.tsl.recup" (no owner in the name) is one too.
std::string ArchivePathOfRecovery(const std::string& recoveryPath);
// The desk that writes a recovery file; nullopt when its name names none.
std::optional<DeskLockOwner> RecoveryOwner(const std::string& recoveryPath);
// A desk that may still be writing that recovery file: its process is alive on this host
// (in this process: a recovery writer still has the file), or on another host the day's
// lock still names it. Only a recovery file of a gone owner is offered back.
bool RecoveryOwnerLive(const std::string& recoveryPath);
// The name desk work is kept aside under: "DAY.tsl.recup-2026-12-16_14h05m12" from the time
// given (a free name: "-2", "-3" ... added when needed), whoever wrote it.
std::string SetAsideName(const std::string& recoveryPath, long long modifiedNs);

// Writes and removes recovery files on a worker thread, in the order asked; of several
// writes of one file still waiting, only the last is done.
class CRecoveryWriter {
 public:
  CRecoveryWriter() = default;
  CRecoveryWriter(const CRecoveryWriter&) = delete;
  CRecoveryWriter& operator=(const CRecoveryWriter&) = delete;
  // Finishes what was asked, then stops.
  ~CRecoveryWriter();

  // Writes the bytes to path whole (its folder created when missing).
  void Write(const std::string& path, std::string bytes);
  // Removes the file once the writes asked before are done (or dropped).
  void Remove(const std::string& path);
  // Waits until everything asked so far is done.
  void Flush();
  // Writes that failed so far (a full disk, a read-only folder).
  int Failures() const;
  // The system's reason when the last write done failed; "" once one works.
  std::string LastFailure() const;

 private:
  struct Job {
    std::string path;
    std::string bytes;
    bool remove = false;
  };
  void Run();
  // Keeps the process-wide list of recovery files in use (RecoveryOwnerLive) up to date.
  void Track(const std::string& path, bool add);

  std::set<std::string> written_;  // by this writer, not removed since
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  int failures_ = 0;
  std::string lastFailure_;
  std::thread thread_;
};

class CTressilDoc;

// The recovery of one document's day: written after every change (with recovery on), a
// failed write said once, removed once the work is saved or dropped, and at start-up the
// files gone desks left offered back. The document calls it; it never changes the day but
// through the document.
class CDayRecovery {
 public:
  explicit CDayRecovery(CTressilDoc& doc) : doc_(doc) {}
  CDayRecovery(const CDayRecovery&) = delete;
  CDayRecovery& operator=(const CDayRecovery&) = delete;

  void Enable();
  // RecoveryPathFor the day's archive.
  std::string Path() const;
  // The day as it stands written to its recovery file (a day without matches never is).
  void Write();
  // Waits until the recovery file holds the last change, then reports as Check.
  void Flush();
  // A failed write posts one warning with the reason, once until a write works again.
  void Check();
  // The day's work is saved, or the desk chose to drop it: its recovery file goes.
  void Discard();
  // The day goes: the file written for it, if any, stays (neither saved nor dropped).
  void Forget() { path_.clear(); }
  // Start-up: CTressilDoc::OfferRecovery.
  bool Offer();

 private:
  // The recovery file opened as the modified day of its archive; false when it cannot be.
  bool Restore(const std::string& recoveryPath);

  CTressilDoc& doc_;
  std::unique_ptr<CRecoveryWriter> writer_;
  std::string path_;  // written for the open day, not yet discarded
  bool warned_ = false;  // a failed write was posted
};

}  // namespace tressil
