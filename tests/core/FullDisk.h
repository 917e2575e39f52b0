#pragma once
// A folder whose disk really fills up, for the tests of saves that fail; no test framework
// here, so that the core's and the interface's tests share it.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

// A folder whose disk can be made full and then given room again: a small tmpfs mounted
// there (as root), or else a folder made read-only (as a user; root writes through that).
// Usable() is false, with Why(), where this machine allows neither.
class FullDiskFolder {
 public:
  explicit FullDiskFolder(const std::string& path) : path_(path) {
    std::filesystem::create_directories(path_);
    if (::geteuid() != 0) {
      readOnly_ = true;
      return;
    }
    if (::mount("tressil-test", path_.c_str(), "tmpfs", 0, "size=1m") == 0) {
      mounted_ = true;
      return;
    }
    why_ = "a tmpfs cannot be mounted here (" + std::string(std::strerror(errno)) +
           ") and root writes through a read-only folder";
  }
  ~FullDiskFolder() {
    Free();
    if (mounted_) {
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(path_, ec))
        std::filesystem::remove_all(e.path(), ec);
      ::umount2(path_.c_str(), MNT_DETACH);
    }
  }
  bool Usable() const { return mounted_ || readOnly_; }
  const std::string& Why() const { return why_; }
  // The errno a write gets once full.
  int Error() const { return mounted_ ? ENOSPC : EACCES; }
  // No more room: every write in the folder fails.
  void Fill() {
    if (readOnly_) {
      SetFolderModes(0555);
      return;
    }
    const std::string filler = path_ + "/.filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
  }
  void Free() {
    if (readOnly_) {
      SetFolderModes(0755);
    } else if (mounted_) {
      ::unlink((path_ + "/.filler").c_str());
    }
  }

 private:
  void SetFolderModes(mode_t mode) {
    std::error_code ec;
    ::chmod(path_.c_str(), mode);
    for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
      if (e.is_directory(ec)) ::chmod(e.path().c_str(), mode);
  }

  std::string path_;
  std::string why_;
  bool mounted_ = false;
  bool readOnly_ = false;
};
