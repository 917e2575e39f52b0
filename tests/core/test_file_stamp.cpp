// The file stamp the desk checks before saving over a day and the court board watches: each
// way a day's file can change on disk gives another stamp, and an untouched file the same.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TestUtil.h"
#include "model/FileStamp.h"
#include "model/FileUtil.h"

using namespace tressil;
namespace fs = std::filesystem;

namespace {

// Moves the file's time by `seconds`, so that a change never hides in the clock's grain.
void ShiftTime(const std::string& path, int seconds) {
  const FileStamp before = FileStamp::Of(path);
  timespec times[2];
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(before.modifiedNs / 1000000000LL) + seconds;
  times[1].tv_nsec = static_cast<long>(before.modifiedNs % 1000000000LL);
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Writes over the file's own bytes, keeping its inode.
void WriteInPlace(const std::string& path, const std::string& bytes) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(f.is_open());
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(FileStamp, EachWayAFileChangesGivesAnotherStampAndNothingElseDoes) {
  TempDir tmp;
  const std::string path = tmp.File("Samedi 12_07_2010.tsl");
  struct Case {
    const char* name;
    std::function<void()> change;
    bool changed;
  };
  const Case cases[] = {
      {"read only", [&] { EXPECT_EQ(ReadBytes(path), "jour A"); }, false},
      {"renamed over whole, same bytes", [&] { ASSERT_TRUE(WriteFileAtomic(path, "jour A")); },
       true},
      {"written in place, same size, time moved",
       [&] {
         WriteInPlace(path, "jour B");
         ShiftTime(path, 5);
       },
       true},
      {"written in place, longer", [&] { WriteInPlace(path, "jour A, suite"); }, true},
      {"time alone moved back", [&] { ShiftTime(path, -60); }, true},
      {"removed", [&] { fs::remove(path); }, true},
  };
  for (const Case& c : cases) {
    if (!fs::exists(path)) WriteBytes(path, "jour A");
    const FileStamp before = FileStamp::Of(path);
    ASSERT_TRUE(before.exists && before.regular) << c.name;
    c.change();
    const FileStamp after = FileStamp::Of(path);
    EXPECT_EQ(after != before, c.changed) << c.name;
  }
  EXPECT_FALSE(FileStamp::Of(path).exists);
  EXPECT_EQ(FileStamp::Of(path), FileStamp{});  // no file: the same empty stamp each time

  // A folder where the file was exists, but is no file to save over or to read a day from.
  fs::create_directory(path);
  const FileStamp folder = FileStamp::Of(path);
  EXPECT_TRUE(folder.exists);
  EXPECT_FALSE(folder.regular);
}
