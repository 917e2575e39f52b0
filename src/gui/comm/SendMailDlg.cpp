/*
 * Sends the planning by mail. The command prepares the job and loops through the mail settings
 * until the job is ready, then shows the modeless dialog. The dialog runs the send on a
 * std::thread and clears the ready flag until that thread is joined. The log and the end of the
 * send reach the interface thread through queued calls; the end is checked against a QPointer,
 * because the dialog may be gone by then. Any close while the job is not done is retried on a
 * timer until the send ends. After a successful send the dialog closes itself and deletes itself
 * later.
 */
#include "comm/SendMailDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "dialogs/OptionsDlg.h"
#include "text/Strings.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {

enum : int {
  IDI_SEND_MAIL_BANNER = 189,
  IDI_SEND = 204,
  IDI_CLOSE = 200,
};

}  // namespace

// setReady may be empty; each use checks it first.
CSendMailDlg::CSendMailDlg(MailJob& job, IMessagePort& messages, QWidget* owner, ReadyFlag setReady)
    : QDialog(owner),
      job_(job),
      messages_(messages),
      setReady_(std::move(setReady)),
      banner_(new CHeaderBanner(this)),
      address_(new QLineEdit(this)),
      send_(new CGraphicButton(CSendMailDlg::tr("&Envoyer"), this)),
      cancel_(new CGraphicButton(CSendMailDlg::tr("&Annuler"), this)),
      log_(new QPlainTextEdit(this)) {
  setWindowTitle(CSendMailDlg::tr("Envoyer vers un destinataire"));
  // Modeless, so the main window stays usable while a send runs.
  setModal(false);
  banner_->setObjectName(QStringLiteral("1092"));
  address_->setObjectName(QStringLiteral("1079"));
  log_->setObjectName(QStringLiteral("1080"));

  banner_->SetIcon(IDI_SEND_MAIL_BANNER);
  banner_->SetTitle(IDS_SEND_TITLE);
  banner_->SetText(IDS_SEND_TEXT);

  log_->setReadOnly(true);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  log_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  // Enter sends; Annuler never becomes the default by taking focus.
  send_->setDefault(true);
  send_->setAutoDefault(true);
  cancel_->setAutoDefault(false);
  ApplyGraphicLook({{send_, IDI_SEND, IDS_SEND_TIP}, {cancel_, IDI_CLOSE, IDS_CLOSE_TIP}});
  connect(send_, &QPushButton::clicked, this, &CSendMailDlg::OnSend);
  connect(cancel_, &QPushButton::clicked, this, &CSendMailDlg::OnCancel);

  auto* label = new QLabel(CSendMailDlg::tr("Adresse mail du Juge-Arbitre"), this);
  label->setBuddy(address_);

  auto* fields = new QVBoxLayout;
  fields->addWidget(label);
  fields->addWidget(address_);
  fields->addWidget(log_, 1);
  LayOutBannerDialog(this, banner_, fields, {send_, cancel_});
  resize(460, 300);
}

CSendMailDlg::~CSendMailDlg() { JoinWorker(); }

void CSendMailDlg::SetRecipient(const QString& address) { address_->setText(address); }

void CSendMailDlg::OnSend() {
  // One send per dialog: the button stays disabled afterwards, whatever the outcome.
  if (!job_.done || worker_.joinable() || !send_->isEnabled()) return;
  // The address is read from the field at the moment of sending. The field is then locked, so it
  // cannot change under the worker.
  job_.SetRecipient(address_->text().toStdString());
  // Cleared before the worker starts; JoinWorker sets it back.
  if (setReady_) setReady_(false);
  send_->setEnabled(false);
  address_->setEnabled(false);

  // While the job is not done this dialog cannot close, so the log may be posted to it.
  // The end is reported after done is true, when it may be gone: the guard is checked on
  // the interface thread.
  MailLog log = [this](const std::string& whole) {
    // The text is converted before posting, so the queued call owns its own copy.
    const QString text = QString::fromStdString(whole);
    QMetaObject::invokeMethod(this, [this, text] { ShowLog(text); }, Qt::QueuedConnection);
  };
  // The guard becomes null once the dialog is deleted.
  QPointer<CSendMailDlg> guard(this);
  auto finished = [guard](bool sent) {
    // The call is posted to the application object, not to the dialog, so it is queued even when
    // the dialog no longer exists; the guard decides on arrival.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, sent] {
          if (guard) guard->OnWorkerEnded(sent);
        },
        Qt::QueuedConnection);
  };
  // StartMailWorker returns the running thread; worker_ keeps it until JoinWorker.
  worker_ = StartMailWorker(job_, messages_, std::move(log), std::move(finished));
  Q_EMIT sendStarted();
}

void CSendMailDlg::OnWorkerEnded(bool sent) {
  // The worker is joined first, so the ready flag is back before sendEnded is emitted.
  JoinWorker();
  Q_EMIT sendEnded(sent);
  // The close request goes through the queue like any other.
  if (sent) QMetaObject::invokeMethod(this, &CSendMailDlg::OnCancel, Qt::QueuedConnection);
}

void CSendMailDlg::JoinWorker() {
  // A second call returns at once, because a joined thread is no longer joinable.
  if (!worker_.joinable()) return;
  // Only called once done is true: the worker is past its last step.
  worker_.join();
  if (setReady_) setReady_(true);
}

void CSendMailDlg::OnCancel() {
  // Stops re-entry: reject() and the close event it triggers both come back here.
  if (closing_) return;
  if (!job_.done) {
    // A running send is never interrupted; one request circulates until it ends. The short
    // delay keeps the queue from spinning.
    if (!cancelPending_) {
      // At most one retry is pending: three clicks within 50 ms schedule a single retry.
      cancelPending_ = true;
      // The timer has this dialog as its context, so the retry is dropped if the dialog is
      // destroyed.
      QTimer::singleShot(kRepostMs, this, [this] {
        cancelPending_ = false;
        OnCancel();
      });
    }
    return;
  }
  // Set before reject(), so the close event that reject() raises is accepted at once.
  closing_ = true;
  JoinWorker();
  QDialog::reject();
  Q_EMIT closed();
  // Deleted later; the command's QPointer then becomes null.
  deleteLater();
}

// Escape and other rejections go through the same waiting rule as Annuler.
void CSendMailDlg::reject() { OnCancel(); }

void CSendMailDlg::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // The window stays up; OnCancel closes it once no send runs.
  event->ignore();
  OnCancel();
}

void CSendMailDlg::keyPressEvent(QKeyEvent* event) {
  if (!HandleHelpKey(event, kHelpContext)) QDialog::keyPressEvent(event);
}

void CSendMailDlg::ShowLog(const QString& log) {
  log_->setPlainText(log);
  // The last lines in view, as the log grows downwards.
  QScrollBar* bar = log_->verticalScrollBar();
  // The view stays on the last lines.
  bar->setValue(bar->maximum());
}

// ---------------------------------------------------------------------------------------

CSendMailCommand::CSendMailCommand(QWidget* owner, CTressilDoc& doc, IMessagePort& messages)
    : owner_(owner), doc_(doc), messages_(messages) {
  // The default hook runs the options sheet modally on its mail page; it can be replaced.
  editMailSettings = [this] {
    COptionsDlg sheet(OptionsContext{}, owner_, COptionsDlg::kMessagerie);
    return sheet.exec() == QDialog::Accepted;
  };
}

CSendMailCommand::~CSendMailCommand() {
  // The dialog's worker uses this job: it goes first (waiting for a send to end).
  delete dialog_.data();
}

bool CSendMailCommand::HasDialogWindow() const { return dialog_ && dialog_->isVisible(); }

bool CSendMailCommand::CanRun() const {
  // An unset hook counts as available.
  const bool sockets = socketsAvailable ? socketsAvailable() : true;
  return sockets && !HasDialogWindow() && !doc_.matches.empty();
}

void CSendMailCommand::Run() {
  if (!CanRun()) return;
  // The job is prepared again after the settings are accepted. The loop ends when the job is
  // ready, when the attachment cannot be written, or when the user leaves the settings without
  // accepting them.
  for (;;) {
    const PlanningMailInfo planning{doc_.tournoi.GetFileDate(), doc_.tournoi.GetTitle(),
                                    doc_.tournoi.GetLabel()};
    const MailPreparation prepared = PrepareMailJob(
        job_, planning, doc_.Paths().planningFolder, messages_,
        [this](const std::string& path) { return doc_.WritePlanning(path); });
    switch (prepared) {
      case MailPreparation::Ready:
        ShowDialog();
        return;
      case MailPreparation::AttachmentNotWritten:
        return;
      case MailPreparation::SettingsMissing:
        if (!editMailSettings || !editMailSettings()) return;
        break;
    }
  }
}

void CSendMailCommand::ShowDialog() {
  if (!HasDialogWindow()) {
    // A dialog is created only when none is visible, owned by the main window as its Qt parent.
    dialog_ = new CSendMailDlg(job_, messages_, owner_, setReady);
    connect(dialog_, &CSendMailDlg::sendStarted, this, &CSendMailCommand::stateChanged);
    connect(dialog_, &CSendMailDlg::sendEnded, this, &CSendMailCommand::stateChanged);
    connect(dialog_, &CSendMailDlg::closed, this, &CSendMailCommand::stateChanged);
  }
  // The address in the field is taken from the job each time the dialog is shown.
  dialog_->SetRecipient(QString::fromStdString(job_.Recipient()));
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
  // CanRun is false while the dialog is open, so enabling rules must be checked again.
  Q_EMIT stateChanged();
}

}  // namespace tressil
