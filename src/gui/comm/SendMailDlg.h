#pragma once
// Sending the planning to the referee by mail: the command (settings, the exchange file
// written as the attachment, the dialog shown) and the modeless dialog where the address is
// checked and the send runs on a worker thread while the log grows.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <thread>

#include "comm/MailJob.h"

class QLineEdit;
class QPlainTextEdit;

namespace tressil {

class CGraphicButton;
class CHeaderBanner;
class CTressilDoc;

// The application's ready flag: false while a send runs, so the program is not quit then.
using ReadyFlag = std::function<void(bool ready)>;

// Dialog 170. It never blocks the interface: while a send runs, a close (Annuler, the close
// box, Escape, the worker's own request) is put back in the event queue until the send ends.
class CSendMailDlg : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 1210;
  // How long a close waits in the queue before it looks at the send again.
  static constexpr int kRepostMs = 50;

  // job and messages must outlive the dialog; owner is the main window.
  CSendMailDlg(MailJob& job, IMessagePort& messages, QWidget* owner, ReadyFlag setReady = {});
  ~CSendMailDlg() override;

  // The address proposed in the field.
  void SetRecipient(const QString& address);
  // True while a send runs (the job is not done).
  bool IsSending() const { return !job_.done; }

  CHeaderBanner* Banner() const { return banner_; }
  QLineEdit* AddressEdit() const { return address_; }  // 1079
  CGraphicButton* SendButton() const { return send_; }  // 1 "&Envoyer"
  CGraphicButton* CancelButton() const { return cancel_; }  // 2 "&Annuler"
  QPlainTextEdit* LogEdit() const { return log_; }  // 1080

  // "&Envoyer": starts the worker and returns at once.
  void OnSend();
  // "&Annuler" and every other close: the window goes when no send runs, otherwise the
  // request is posted again.
  void OnCancel();
  void reject() override;

 Q_SIGNALS:
  void sendStarted();
  // On the interface thread, once the worker has ended and the ready flag is back.
  void sendEnded(bool sent);
  // The window is gone from the screen (it is deleted later).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowLog(const QString& log);
  void OnWorkerEnded(bool sent);
  void JoinWorker();

  MailJob& job_;
  IMessagePort& messages_;
  ReadyFlag setReady_;
  CHeaderBanner* banner_;
  QLineEdit* address_;
  CGraphicButton* send_;
  CGraphicButton* cancel_;
  QPlainTextEdit* log_;
  std::thread worker_;
  bool closing_ = false;
  bool cancelPending_ = false;
};

// Command 32784 of the main window: owns the job and dialog 170 while it is open. Held by
// the main window (not a Qt child), so that it goes, with any dialog, before the window.
// It is handed what it needs (the day, a message port, the window that owns its dialogs
// and the hooks below) and never reaches up into the main window.
class CSendMailCommand : public QObject {
  Q_OBJECT
 public:
  CSendMailCommand(QWidget* owner, CTressilDoc& doc, IMessagePort& messages);
  ~CSendMailCommand() override;

  // Whether the socket layer started (true when not set).
  std::function<bool()> socketsAvailable;
  // The application's ready flag, cleared while a send runs.
  ReadyFlag setReady;

  // Sockets available, dialog 170 not open, and the day holds at least one match.
  bool CanRun() const;
  // Settings (warning 149 and the settings dialog while server or sender is missing), the
  // attachment written (warning 151 when it cannot be), then the dialog with the address.
  void Run();

  // Asks for the mail settings; true when the user validated them. By default the options
  // sheet on its "Messagerie" page, run modally.
  std::function<bool()> editMailSettings;

  CSendMailDlg* Dialog() const { return dialog_; }
  bool HasDialogWindow() const;
  const MailJob& Job() const { return job_; }

 Q_SIGNALS:
  // A send started or ended, or the dialog closed: enabling rules may have changed (Quit,
  // this command).
  void stateChanged();

 private:
  void ShowDialog();

  QWidget* owner_;
  CTressilDoc& doc_;
  IMessagePort& messages_;
  MailJob job_;
  QPointer<CSendMailDlg> dialog_;
};

}  // namespace tressil
