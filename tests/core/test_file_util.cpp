// Whole-file writes as a crash, a second writer, a link or a protected file would meet them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestUtil.h"
#include "document/Settings.h"
#include "model/FileUtil.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

// Names are sorted so checks do not depend on directory order; used to prove no temporary file
// stays beside the target.
std::vector<std::string> FolderContents(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Keeps only the permission bits, dropping the type bits, to compare with chmod modes; a failed
// stat fails the test and gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

}  // namespace

TEST(AtomicWrite, WriteKilledAfterItsTemporaryFileLeavesNothingAfterTheNextWrite) {
  TempDir tmp;
  const std::string path = tmp.File("Samedi 12_07_2010.tsl");
  const std::string old(1 << 20, 'o');
  const std::string big(4 << 20, 'n');
  ASSERT_TRUE(WriteFileAtomic(path, old));

  // What a write killed between its temporary file and the rename leaves: a partial copy.
  WriteBytes(TempFileFor(path), big.substr(0, 1000));
  // Two entries: the file and the stray partial copy.
  EXPECT_EQ(FolderContents(tmp.File("")).size(), 2u);

  // The same, from real writes killed at several moments.
  bool sawStray = false;
  // A child rewrites 4 MiB forever and is killed after 0 to 20 ms, so the kill lands at different
  // stages of a write.
  for (int delayMs : {0, 2, 5, 10, 20}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) WriteFileAtomic(path, big);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // At least one kill must fall between the temporary file and the rename, or the stray case
    // would go untested.
    sawStray = sawStray || fs::exists(TempFileFor(path));
    // The file is whole, old or new, whatever the moment.
    const std::string now = ReadBytes(path);
    EXPECT_TRUE(now == old || now == big) << "size " << now.size();

    // The parent's next write has to clear any stray: only the target remains.
    ASSERT_TRUE(WriteFileAtomic(path, old));
    EXPECT_EQ(FolderContents(tmp.File("")), std::vector<std::string>{"Samedi 12_07_2010.tsl"});
    EXPECT_EQ(ReadBytes(path), old);
  }
  EXPECT_TRUE(sawStray);
}

TEST(AtomicWrite, PermissionsAndOwnerOfTheOldFileAreKept) {
  TempDir tmp;
  // 0400 makes the file read-only, yet the write must succeed and the mode survive.
  for (mode_t mode : {0600, 0640, 0644, 0400}) {
    const std::string path = tmp.File("f" + std::to_string(mode));
    ASSERT_TRUE(WriteFileAtomic(path, "one"));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileAtomic(path, "two")) << std::oct << mode;
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    EXPECT_EQ(ReadBytes(path), "two");
    // A stray left read-only like its file does not block the next write either.
    WriteBytes(TempFileFor(path), "partial");
    ASSERT_EQ(::chmod(TempFileFor(path).c_str(), mode), 0);
    EXPECT_TRUE(WriteFileAtomic(path, "three")) << std::oct << mode;
    EXPECT_EQ(ReadBytes(path), "three");
    EXPECT_FALSE(fs::exists(TempFileFor(path)));
  }
}

TEST(AtomicWrite, SettingsFileThatIsALinkIsWrittenThroughToItsTarget) {
  TempDir tmp;
  fs::create_directories(tmp.File("dotfiles"));
  fs::create_directories(tmp.File("data"));
  const std::string target = tmp.File("dotfiles/Tressil.xml");
  const std::string link = tmp.File("data/Tressil.xml");
  WriteBytes(target, "");
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  fs::create_symlink("../dotfiles/Tressil.xml", link);  // relative, as users make them

  CSettingsStore settings;
  settings.SetSetting("general", "docCourant", "/x/Samedi 12_07_2010.tsl");
  ASSERT_TRUE(settings.SaveSettings(link, "1.0.0"));

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), "../dotfiles/Tressil.xml");
  // The target keeps 0600 and neither folder gains a temporary file, so the write went through the
  // link without replacing it.
  EXPECT_EQ(ModeOf(target), 0600u);
  CSettingsStore back;
  back.LoadSettings(target);
  EXPECT_EQ(back.GetSetting("general", "docCourant", ""), "/x/Samedi 12_07_2010.tsl");
  EXPECT_EQ(FolderContents(tmp.File("data")), std::vector<std::string>{"Tressil.xml"});
  EXPECT_EQ(FolderContents(tmp.File("dotfiles")), std::vector<std::string>{"Tressil.xml"});

  // A dangling link: its target is created, the link stays.
  fs::remove(target);
  ASSERT_TRUE(WriteFileAtomic(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "new");
}

TEST(AtomicWrite, FailureGivesTheSystemsReasonAndKeepsTheOldFile) {
  TempDir tmp;
  WriteBytes(tmp.File("plain"), "x");
  struct Case {
    std::string path;
    std::string reason;
  } cases[] = {
      {tmp.File("missing/f.xml"), SystemReason(ENOENT)},
      {tmp.File("plain/f.xml"), SystemReason(ENOTDIR)},
  };
  // A missing folder gives ENOENT; a path through the regular file plain gives ENOTDIR.
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_FALSE(WriteFileAtomic(c.path, "data", &reason)) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
  }
  EXPECT_EQ(SystemReason(ENOSPC), "No space left on device");

  // A folder we may not write to (meaningless for root, who may).
  if (::geteuid() != 0) {
    // Write permission on the folder is taken away, then given back after the checks so the file
    // inside can be removed.
    fs::create_directories(tmp.File("ro"));
    WriteBytes(tmp.File("ro/f"), "old");
    ::chmod(tmp.File("ro").c_str(), 0555);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomic(tmp.File("ro/f"), "new", &reason));
    EXPECT_EQ(reason, SystemReason(EACCES));
    EXPECT_EQ(ReadBytes(tmp.File("ro/f")), "old");
    ::chmod(tmp.File("ro").c_str(), 0755);
  }
}

// Two threads write 20 times each, 256 KiB of a or of b; each read must show one whole content,
// and no temporary file may remain.
TEST(AtomicWrite, TwoWritersOfOneFileTakeTurns) {
  TempDir tmp;
  const std::string path = tmp.File("Tressil.xml");
  const std::string a(256 << 10, 'a');
  const std::string b(256 << 10, 'b');
  std::thread other([&] {
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(WriteFileAtomic(path, a));
  });
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(WriteFileAtomic(path, b));
    const std::string now = ReadBytes(path);
    EXPECT_TRUE(now == a || now == b);
  }
  other.join();
  EXPECT_EQ(FolderContents(tmp.File("")), std::vector<std::string>{"Tressil.xml"});
}

TEST(WholeFileRead, EveryByteWhateverSizeTheSystemAnnounces) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"one", "x"},
      {"crlf", "a\r\nb\r\n"},
      {"big", std::string(3 * 65536 + 17, 'z') + '\0' + "fin"},
  };
  // The big case crosses several 64 KiB chunks and holds a zero byte, so reading must go by length
  // and not stop at a NUL.
  for (const auto& c : cases) {
    WriteBytes(dir.File(c.name), c.bytes);
    const auto read = ReadWholeFile(dir.File(c.name));
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(*read, c.bytes) << c.name;
  }
  // /proc files announce a size of 0 and still hold text.
  const auto status = ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("Pid:"), std::string::npos);
  // So does a pipe, whose bytes come in pieces of any size, well past what was announced.
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string sent;
  for (int i = 0; sent.size() < 5 * 65536; ++i) sent += std::to_string(i) + (i % 7 ? ' ' : '\n');
  std::thread writer([&] {
    // Waits for the reader without blocking for ever, should the read never open the pipe.
    int fd = -1;
    // Opening a FIFO for writing without blocking fails while no reader has it open; 1000 tries of
    // 10 ms bound the wait to about 10 s.
    for (int tries = 0; fd < 0 && tries < 1000; ++tries) {
      fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Blocking mode is restored so writes wait while the pipe is full instead of failing.
    if (fd >= 0) ::fcntl(fd, F_SETFL, 0);
    for (size_t done = 0; fd >= 0 && done < sent.size();) {
      // At most 40000 bytes per write, so the reader gets the bytes in pieces.
      const ssize_t w = ::write(fd, sent.data() + done, std::min<size_t>(sent.size() - done, 40000));
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    if (fd >= 0) ::close(fd);
  });
  const auto piped = ReadWholeFile(fifo);
  writer.join();
  ASSERT_TRUE(piped);
  EXPECT_EQ(*piped, sent);

  std::string reason;
  // The second argument caps the size: the big file's 196629 bytes exceed 65536, giving EFBIG.
  EXPECT_FALSE(ReadWholeFile(dir.File("big"), 65536, &reason));
  EXPECT_EQ(reason, SystemReason(EFBIG));
  EXPECT_FALSE(ReadWholeFile(dir.File("missing"), 1 << 20, &reason));
  EXPECT_EQ(reason, SystemReason(ENOENT));
  EXPECT_FALSE(ReadWholeFile(dir.Path().string(), 1 << 20, &reason));
  EXPECT_EQ(reason, SystemReason(EISDIR));
}
