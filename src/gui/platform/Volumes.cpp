/*
 * Builds the list of places a planning can be carried to. CSystemVolumes reads each QStorageInfo
 * mount into a MountRow and asks sysfs whether its disk is removable. It keeps the rows
 * IsTransferVolume accepts, names each by its label or the last part of its root, then appends the
 * extra folders that are directories. CFolderVolumes does only that last step. The filter checks
 * the mount point first, then the file system type, then the device name.
 */
#include "platform/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QtGlobal>

namespace tressil {
namespace {

// File systems that are no disk of their own, or live on the network.
const QSet<QByteArray>& ExcludedFileSystems() {
  // Looked up with the lowered type, so every entry must stay in lower case.
  static const QSet<QByteArray> kExcluded = {
      // pseudo and system
      "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "ramfs", "cgroup", "cgroup2", "overlay",
      "squashfs", "autofs", "debugfs", "tracefs", "securityfs", "pstore", "bpf", "mqueue",
      "hugetlbfs", "fusectl", "configfs", "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",
      "selinuxfs", "nfsd", "fuse", "none",
      // network
      "nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph", "glusterfs", "davfs",
      "ncpfs", "coda", "lustre",
      // optical discs
      "iso9660"};
  return kExcluded;
}

bool Under(const QString& root, const QString& folder) {
  // Strictly below the folder: "/media" itself and "/mediax" fail, while "/media/usb" passes (10 >
  // 6 + 1).
  return root.startsWith(folder + '/') && root.size() > folder.size() + 1;
}

bool IsOpticalDevice(const QByteArray& device) {
  return device.startsWith("/dev/sr") || device.startsWith("/dev/scd") ||
         device.startsWith("/dev/cdrom") || device.startsWith("/dev/dvd");
}

// /sys/class/block/<name>/removable of the whole disk holding the device.
bool KernelMarksRemovable(const QByteArray& device) {
  if (!device.startsWith("/dev/")) return false;
  // Links such as those under /dev/disk resolve to the real node, whose last part names its sysfs
  // entry.
  const QString node = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
  if (node.isEmpty()) return false;
  QString block = QFileInfo("/sys/class/block/" + QFileInfo(node).fileName()).canonicalFilePath();
  if (block.isEmpty()) return false;
  // A partition's sysfs folder sits inside its disk's, and only the disk holds the removable flag,
  // so .../sdb/sdb1 becomes .../sdb.
  if (QFileInfo::exists(block + "/partition")) block = QFileInfo(block).path();
  QFile flag(block + "/removable");
  return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

}  // namespace

bool IsTransferVolume(const MountRow& row, const QString& homeRoot, const QString& user) {
  const QString& root = row.root;
  // Rejecting homeRoot keeps the home folder's own disk out even when it is mounted under /mnt or
  // /media.
  if (!row.ready || root.isEmpty() || root == "/" || root == homeRoot) return false;
  if (root == "/boot" || Under(root, "/boot")) return false;
  for (const char* system : {"/proc", "/sys", "/dev", "/snap", "/var", "/usr", "/etc"}) {
    if (root == system || Under(root, system)) return false;
  }
  const QByteArray fs = row.fileSystem.toLower();
  // FUSE file systems of their own are network or virtual; disks through FUSE say fuseblk.
  if (ExcludedFileSystems().contains(fs) || fs.startsWith("fuse.")) return false;
  if (IsOpticalDevice(row.device)) return false;
  // With USER unset, /run/media is not checked; a kernel-removable device passes wherever it is
  // mounted.
  return (!user.isEmpty() && Under(root, "/run/media/" + user)) || Under(root, "/media") ||
         Under(root, "/mnt") || row.removable;
}

QString VolumeName(const QString& label, const QString& root) {
  if (!label.trimmed().isEmpty()) return label;
  const QString name = QFileInfo(root).fileName();
  // For "/" the last part is empty, so the root itself is shown.
  return name.isEmpty() ? root : name;
}

Volume FolderVolume(const QString& folder) {
  // cleanPath drops any trailing '/', as Volume::root requires.
  QString root = QDir::cleanPath(QDir(folder).absolutePath());
  return {root, VolumeName(QString(), root)};
}

QList<Volume> CSystemVolumes::Volumes() const {
  const QString homeRoot = QStorageInfo(QDir::homePath()).rootPath();
  const QString user = qEnvironmentVariable("USER");
  QList<Volume> list;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
    MountRow row;
    row.root = info.rootPath();
    row.device = info.device();
    row.fileSystem = info.fileSystemType();
    row.ready = info.isValid() && info.isReady();
    row.removable = KernelMarksRemovable(row.device);
    if (IsTransferVolume(row, homeRoot, user)) list.push_back({row.root, VolumeName(info.name(), row.root)});
  }
  // The extra folders skip the filter, so a folder on the home volume is still offered.
  list += CFolderVolumes(extra_).Volumes();
  return list;
}

QList<Volume> CFolderVolumes::Volumes() const {
  QList<Volume> list;
  for (const QString& folder : folders_) {
    // Missing folders, or paths naming files, are left out on each call.
    if (QFileInfo(folder).isDir()) list.push_back(FolderVolume(folder));
  }
  return list;
}

}  // namespace tressil
