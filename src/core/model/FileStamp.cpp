/*
 * Fills a FileStamp from stat(). A path that cannot be stat'ed gives the default stamp with exists
 * false, so any two missing files compare equal.
 */
#include "model/FileStamp.h"

#include <sys/stat.h>

namespace tressil {

FileStamp FileStamp::Of(const std::string& path) {
  struct stat st {};
  FileStamp stamp;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.regular = S_ISREG(st.st_mode);
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modifiedNs =
      static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return stamp;
}

}  // namespace tressil
