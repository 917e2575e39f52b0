// Asks Qt for the session bus as the desk's window does, while the desk says there is none
// to launch when a launcher name is given (the one it looks for). Prints
// "told=0|1 connected=0|1 after=unset|<address>". Run by tst_session_bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>
#include <optional>

#include "platform/SessionBus.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  bool told = false;
  bool connected = false;
  {
    std::optional<tressil::CNoBusToLaunch> guard;
    if (argc > 1) guard.emplace(QString::fromLocal8Bit(argv[1]));
    told = guard && guard->Told();
    connected = QDBusConnection::sessionBus().isConnected();
  }
  const QByteArray after = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
                               ? qgetenv("DBUS_SESSION_BUS_ADDRESS")
                               : QByteArray("unset");
  std::printf("told=%d connected=%d after=%s\n", told, connected, after.constData());
  return 0;
}
