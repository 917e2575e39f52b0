#pragma once
// The desktop's D-Bus session bus, as the desk finds it.
#include <QString>

namespace tressil {

// Whether a session bus runs for this desk: its address is given, or the user's runtime
// folder holds its socket.
bool HasSessionBus();

// While it lives, on a desk with no session bus and no dbus-launch to start one, the D-Bus
// library is told there is none. Asked for the bus (Qt asks as the window's first texts are
// set, for screen readers and a desktop-wide menu bar), it would otherwise fork to run a
// launcher that is not there, at every start and before the window shows. The library keeps
// the answer for the rest of the run; programs the desk starts later get the environment as
// it was.
class CNoBusToLaunch {
 public:
  explicit CNoBusToLaunch(const QString& launcher = QStringLiteral("dbus-launch"));
  ~CNoBusToLaunch();
  CNoBusToLaunch(const CNoBusToLaunch&) = delete;
  CNoBusToLaunch& operator=(const CNoBusToLaunch&) = delete;

  bool Told() const { return told_; }

 private:
  bool told_ = false;
};

}  // namespace tressil
