#pragma once
// SIGTERM and SIGINT (logout, shutdown, Ctrl+C in a terminal) end the program the normal
// way: the day is saved if it was modified and the settings are written.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tressil {

class CSignalQuit : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers; `onSignal` runs on the interface thread.
  explicit CSignalQuit(std::function<void()> onSignal, QObject* parent = nullptr);
  ~CSignalQuit() override;

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tressil
