#pragma once
// The volumes a planning can be carried on: the mounted volumes that look removable, and
// folders added by hand (tressil --volume DIR). Dialogs get them through IVolumeSource, so
// that tests hand them temporary folders.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tressil {

struct Volume {
  QString root;  // mount point or folder, absolute, no trailing '/'
  QString name;  // what the list shows
};

class IVolumeSource {
 public:
  virtual ~IVolumeSource() = default;
  virtual QList<Volume> Volumes() const = 0;
};

// One mounted volume as the filter sees it.
struct MountRow {
  QString root;           // mount point
  QByteArray device;      // "/dev/sdb1"
  QByteArray fileSystem;  // "vfat"
  bool ready = true;
  bool removable = false;  // the kernel marks the device removable
};

// A volume a transfer may use: ready, mounted under /media, /run/media/<user> or /mnt or on
// a removable device; never the system's own (/, the home folder's volume, /boot), nor a
// pseudo, network or system file system, nor an optical disc. homeRoot: mount point of the
// volume holding the home folder.
bool IsTransferVolume(const MountRow& row, const QString& homeRoot, const QString& user);
// The label, or the last part of the root when there is none.
QString VolumeName(const QString& label, const QString& root);
// The folder as a volume; its name is the folder's own.
Volume FolderVolume(const QString& folder);

// The machine's volumes (QStorageInfo) that pass the filter, then the extra folders that
// exist.
class CSystemVolumes : public IVolumeSource {
 public:
  explicit CSystemVolumes(QStringList extraFolders = {}) : extra_(std::move(extraFolders)) {}
  QList<Volume> Volumes() const override;

 private:
  QStringList extra_;
};

// The folders given and nothing else.
class CFolderVolumes : public IVolumeSource {
 public:
  explicit CFolderVolumes(QStringList folders) : folders_(std::move(folders)) {}
  QList<Volume> Volumes() const override;

 private:
  QStringList folders_;
};

}  // namespace tressil
