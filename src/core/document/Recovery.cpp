#include "document/Recovery.h"

#include <ctime>
#include <utility>

#include "model/FileUtil.h"

namespace tressil {
namespace {

constexpr const char* kSuffix = ".recup";

}  // namespace

std::string RecoveryPathFor(const std::string& archivePath) { return archivePath + kSuffix; }

std::string ArchivePathOfRecovery(const std::string& recoveryPath) {
  const std::string suffix = std::string(".tsl") + kSuffix;
  if (recoveryPath.size() <= suffix.size() ||
      recoveryPath.compare(recoveryPath.size() - suffix.size(), suffix.size(), suffix) != 0)
    return {};
  return recoveryPath.substr(0, recoveryPath.size() - std::string(kSuffix).size());
}

std::string SetAsideName(const std::string& recoveryPath, long long modifiedNs) {
  const std::time_t t = static_cast<std::time_t>(modifiedNs / 1000000000LL);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "-%Y-%m-%d_%Hh%Mm%S", &local);
  const std::string base = recoveryPath + stamp;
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
  if (thread_.joinable()) thread_.join();
}

void CRecoveryWriter::Write(const std::string& path, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    // A newer state of the day makes an older one still waiting useless.
    for (auto it = jobs_.begin(); it != jobs_.end();) {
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
  {
    std::lock_guard lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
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
    if (!job.remove) lastFailure_ = ok ? std::string() : (reason.empty() ? "?" : reason);
    if (!ok) ++failures_;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace tressil
