// What must outlive a power cut is on the disk before its write is called done: a file
// written whole goes there with its folder. The desk's lock file only has to be whole, and
// is written without waiting for the disk.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "TestUtil.h"
#include "document/DayLock.h"
#include "model/FileUtil.h"

using namespace tressil;

namespace {
std::atomic<int> flushes{0};
}  // namespace

// Every flush this test program asks for is counted on its way to the system.
extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
  ++flushes;
  return real(fd);
}

TEST(FileFlush, WholeFilesReachTheDiskWithTheirFolderTheDesksLockNeedNot) {
  TempDir tmp;
  const std::string file = tmp.File("Tressil.xml");
  flushes = 0;
  ASSERT_TRUE(WriteFileAtomic(file, "first"));
  EXPECT_EQ(flushes, 2);  // the file, then its folder
  ASSERT_TRUE(WriteFileAtomic(file, "second"));
  EXPECT_EQ(flushes, 4);

  flushes = 0;
  ASSERT_TRUE(WriteFileAtomic(file, "marker", nullptr, FileFlush::NotNeeded));
  EXPECT_EQ(flushes, 0);
  EXPECT_EQ(ReadBytes(file), "marker");
  EXPECT_FALSE(FileExists(TempFileFor(file)));

  const std::string day = tmp.File("day.tsl");
  CDeskLock lock;
  ASSERT_TRUE(lock.Acquire(day));
  EXPECT_EQ(flushes, 0);
  EXPECT_EQ(ReadBytes(DeskLockPathFor(day)),
            HostName() + "\n" + std::to_string(::getpid()) + "\n");
}
