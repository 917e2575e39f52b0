#include "platform/SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStandardPaths>

namespace tressil {

namespace {

const char kAddress[] = "DBUS_SESSION_BUS_ADDRESS";

// Where libdbus looks for its launcher: its own folder first, then the PATH.
bool LauncherExists(const QString& launcher) {
  return QFileInfo(QStringLiteral("/usr/bin/") + launcher).isExecutable() ||
         !QStandardPaths::findExecutable(launcher).isEmpty();
}

}  // namespace

bool HasSessionBus() {
  if (!qEnvironmentVariableIsEmpty(kAddress)) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/bus");
}

CNoBusToLaunch::CNoBusToLaunch(const QString& launcher) {
  // Set but empty is the library's "no address" too, and would be put back as unset.
  if (qEnvironmentVariableIsSet(kAddress) || HasSessionBus() || LauncherExists(launcher))
    return;
  told_ = qputenv(kAddress, "disabled:");
}

CNoBusToLaunch::~CNoBusToLaunch() {
  if (told_) qunsetenv(kAddress);
}

}  // namespace tressil
