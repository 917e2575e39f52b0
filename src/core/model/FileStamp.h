#pragma once
// What tells one state of a file on disk from another: the desk's check before it saves over
// a day written by someone else, and the court board's watch of a day's file, ask the same.
// A whole-file write (temporary file renamed over the old one) gives a new inode; a write in
// place a new time or size.
#include <string>

namespace tressil {

struct FileStamp {
  bool exists = false;
  bool regular = false;  // a plain file, not a folder or a device
  unsigned long long device = 0, inode = 0;
  long long size = 0;
  long long modifiedNs = 0;  // since the epoch

  // The file as it is at path now; a stamp that does not exist when there is none.
  static FileStamp Of(const std::string& path);
  bool operator==(const FileStamp&) const = default;
};

}  // namespace tressil
