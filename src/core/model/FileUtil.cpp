#include "FileUtil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tressil {

std::optional<std::string> ReadWholeFile(const std::string& path, std::uint64_t maxBytes,
                                         std::string* reason) {
  auto fail = [&](int error, int fd) -> std::optional<std::string> {
    if (fd >= 0) ::close(fd);
    if (reason) *reason = SystemReason(error);
    return std::nullopt;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(errno, -1);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(errno, fd);
  if (S_ISDIR(st.st_mode)) return fail(EISDIR, fd);
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return fail(EFBIG, fd);
  // Room for the size announced, but not filled first: the bytes come through a small
  // buffer that stays in the cache, so the fresh memory of the result is written once.
  // A file that grows meanwhile (or announces 0, as /proc does) is read on all the same.
  std::string data;
  data.reserve(static_cast<size_t>(st.st_size));
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t r = ::read(fd, chunk, sizeof chunk);
    if (r < 0) {
      if (errno == EINTR) continue;
      return fail(errno, fd);
    }
    if (r == 0) break;
    if (data.size() + static_cast<size_t>(r) > maxBytes) return fail(EFBIG, fd);
    data.append(chunk, static_cast<size_t>(r));
  }
  ::close(fd);
  return data;
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  // As many hops as the system itself follows before giving up (ELOOP).
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) >= target.size()) return current;
    target.resize(static_cast<size_t>(n));
    if (target[0] != '/') {
      const auto slash = current.find_last_of('/');
      if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    }
    current = target;
  }
  return current;
}

std::string TempFileFor(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".tmp";
}

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens the temporary file of a write and locks it. A file left by a killed write is taken
// over (its lock died with it); one still locked belongs to a live writer, which is waited
// for. -1 with errno set when it cannot be had.
int OpenLockedTemp(const std::string& tmp, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) {
      // A leftover we may not write through (made read-only like its file, or a link):
      // it goes, once.
      if ((errno == EACCES || errno == ELOOP) && attempt == 0 && ::unlink(tmp.c_str()) == 0)
        continue;
      return -1;
    }
    int r;
    while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
      const int e = errno;
      ::close(fd);
      errno = e;
      return -1;
    }
    // The previous holder may have renamed it into place meanwhile: then start again on a
    // fresh file of that name.
    struct stat byFd {}, byName {};
    if (::fstat(fd, &byFd) == 0 && ::stat(tmp.c_str(), &byName) == 0 &&
        byFd.st_dev == byName.st_dev && byFd.st_ino == byName.st_ino) {
      return fd;
    }
    ::close(fd);
  }
  errno = EBUSY;
  return -1;
}

}  // namespace

bool WriteFileAtomic(const std::string& requested, const std::string& bytes,
                     std::string* reason, FileFlush flush) {
  const std::string path = ResolveLinks(requested);
  const std::string tmp = TempFileFor(path);
  struct stat old {};
  const bool hadFile = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

  int error = 0;
  const int fd = OpenLockedTemp(tmp, 0666);
  if (fd < 0) {
    if (reason) *reason = SystemReason(errno);
    return false;
  }
  auto fail = [&](int e) {
    if (!error) error = e;
  };
  if (::ftruncate(fd, 0) != 0) fail(errno);
  // The new file takes the old one's permissions and, where allowed, its owner.
  if (!error && hadFile) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not ours to give away: the file keeps our owner, and the mode below still holds.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) fail(errno);
  }
  size_t done = 0;
  while (!error && done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      fail(errno);
      break;
    }
    done += static_cast<size_t>(w);
  }
  if (!error && flush == FileFlush::ToDisk && ::fsync(fd) != 0) fail(errno);
  if (!error && std::rename(tmp.c_str(), path.c_str()) != 0) fail(errno);
  if (error) ::unlink(tmp.c_str());  // still ours: the lock is held until close
  ::close(fd);
  if (!error && flush == FileFlush::ToDisk) {
    // The rename itself reaches the disk only with its folder.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      // The new file is in place whatever this answers: nothing to report.
      (void)::fsync(dir);
      ::close(dir);
    }
  }
  if (error && reason) *reason = SystemReason(error);
  return error == 0;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CanRead(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return ok;
}

bool MakeDirectories(const std::string& path, std::string* reason) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  std::error_code isDir;
  if (std::filesystem::is_directory(path, isDir)) return true;
  if (reason) *reason = ec ? ec.message() : SystemReason(ENOTDIR);
  return false;
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool SyncDirectory(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

long long ModificationTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

}  // namespace tressil
