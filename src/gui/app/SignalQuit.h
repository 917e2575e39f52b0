#pragma once
// SIGTERM and SIGINT (logout, shutdown, Ctrl+C in a terminal) end the program the normal
// way, without a question: the day is saved if it was modified and can be (else its work
// stays in the recovery file) and the settings are written.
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
