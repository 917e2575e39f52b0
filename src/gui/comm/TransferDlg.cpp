/*
 * Lets the user choose a removable volume, listed from an IVolumeSource, for an import or an
 * export. When `check` is set, a thread-pool task looks for a planning on the chosen volume. Each
 * check is numbered, so only the answer to the latest one counts, and it comes back as a queued
 * call guarded by a QPointer. UpdateOk enables Transfert from the selection and the check state.
 * accept saves the index for next time and keeps the volume root as the result. The command builds
 * the dialog, runs it through the replaceable runDialog, and passes the root (empty when
 * cancelled) to the import or the export.
 */
#include "comm/TransferDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QThreadPool>
#include <QVBoxLayout>

#include "controls/GraphicButton.h"
#include "controls/HeaderBanner.h"
#include "controls/HelpRequest.h"
#include "controls/QtStrings.h"
#include "document/RemovableDisk.h"
#include "document/Settings.h"
#include "document/TressilDoc.h"

namespace tressil {

namespace {

enum : int {
  IDI_TRANSFER_BANNER = 156,
  IDI_OK = 201,
  IDI_CLOSE = 200,
};

}  // namespace

// When `check` is false, any selected volume can be accepted.
CTransferDlg::CTransferDlg(const QString& title, bool check, const IVolumeSource& volumes,
                           QWidget* parent)
    : QDialog(parent),
      check_(check),
      banner_(new CHeaderBanner(this)),
      list_(new QComboBox(this)),
      status_(new QLabel(this)),
      ok_(new CGraphicButton(CTransferDlg::tr("&Transfert"), this)),
      cancel_(new CGraphicButton(CTransferDlg::tr("&Annuler"), this)) {
  setWindowTitle(LoadQString(IDS_TRANSFER_CAPTION));
  banner_->setObjectName(QStringLiteral("1092"));
  list_->setObjectName(QStringLiteral("1060"));
  status_->setObjectName(QStringLiteral("1075"));
  status_->setTextFormat(Qt::PlainText);  // the date comes from the file
  banner_->SetIcon(IDI_TRANSFER_BANNER);
  banner_->SetTitle(title);

  // All volumes share the same drive icon.
  const QIcon driveIcon = QFileIconProvider().icon(QFileIconProvider::Drive);
  for (const Volume& v : volumes.Volumes()) {
    // The volume root is the item's data; accept returns it.
    list_->addItem(driveIcon, v.name, v.root);
    list_->setItemData(list_->count() - 1, v.root, Qt::ToolTipRole);  // two sticks, one label
  }
  // The volume used last time; an index past the end takes the last one.
  int index = GetSettingInt("general", "disque", -1);
  // Clamped to the list: a saved 5 with three volumes gives 2. A saved -1, or an empty list (min
  // with -1), gives -1, so nothing is selected.
  index = std::max(-1, std::min(index, list_->count() - 1));
  list_->setCurrentIndex(index);

  ApplyGraphicLook({{ok_, IDI_OK, 0, title}, {cancel_, IDI_CLOSE, IDS_CLOSE_TIP}});
  // The button shows the first word of the title: "A B" gives "A".
  ok_->setText(title.section(' ', 0, 0));
  ok_->setDefault(true);
  cancel_->setAutoDefault(false);
  // Goes to the accept override below, which checks the button state again.
  connect(ok_, &QPushButton::clicked, this, &CTransferDlg::accept);
  connect(cancel_, &QPushButton::clicked, this, &CTransferDlg::reject);
  // Every change of the selection, keyboard included; a volume chosen again is checked
  // again too (the stick may have changed meanwhile).
  connect(list_, &QComboBox::currentIndexChanged, this, &CTransferDlg::StartCheck);
  // activated fires even when the same item is chosen again. It starts a new check unless a check
  // of that same index is still running.
  connect(list_, &QComboBox::activated, this, [this](int chosen) {
    if (!checking_ || chosen != checkedIndex_) StartCheck();
  });

  auto* label = new QLabel(CTransferDlg::tr("Disque amovible"), this);
  label->setBuddy(list_);
  auto* fields = new QVBoxLayout;
  fields->addWidget(label);
  fields->addWidget(list_);
  fields->addWidget(status_);
  fields->addStretch(1);
  LayOutBannerDialog(this, banner_, fields, {ok_, cancel_});
  resize(420, 200);

  // Checks the volume preselected from the settings.
  StartCheck();
}

// A check still running owns nothing of the dialog: its answer finds the guard empty.
CTransferDlg::~CTransferDlg() = default;

void CTransferDlg::SetBannerText(const QString& text) { banner_->SetText(text); }

void CTransferDlg::StartCheck() {
  // Recorded even without a check, so that activated can compare against it.
  checkedIndex_ = list_->currentIndex();
  if (!check_) {
    UpdateOk();
    return;
  }
  // Each check gets a number. If volume A starts check 1 and volume B then starts check 2, the
  // answer for A arrives with 1, which differs from 2, and is dropped.
  const quint64 number = ++checkNumber_;
  const std::string root = list_->currentData().toString().toStdString();
  found_ = false;
  checking_ = true;
  status_->setText(LoadQString(IDS_SEARCHING));
  UpdateOk();
  // An empty root (no selection) is answered at once as not found.
  if (root.empty()) {
    OnCheckAnswered(number, std::nullopt);
    return;
  }
  QPointer<CTransferDlg> guard(this);
  // The search runs on a pool thread with its own copy of the root.
  QThreadPool::globalInstance()->start([guard, number, root] {
    const std::optional<std::string> date = PlandorPlanningOnVolume(root);
    // The answer is posted to the application object, so it is still queued after the dialog is
    // destroyed; the guard drops it then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, number, date] {
          if (guard) guard->OnCheckAnswered(number, date);
        },
        Qt::QueuedConnection);
  });
}

void CTransferDlg::OnCheckAnswered(quint64 check, const std::optional<std::string>& date) {
  if (check != checkNumber_) return;  // the selection moved on since
  checking_ = false;
  // A returned date means a planning was found, and the date is shown after the label.
  found_ = date.has_value();
  status_->setText(found_ ? LoadQString(IDS_PLANNING_OF) + " " + QString::fromStdString(*date)
                          : QString());
  UpdateOk();
  Q_EMIT checkAnswered();
}

void CTransferDlg::UpdateOk() {
  // Transfert needs a selection and, when checking, a finished check that found a planning.
  ok_->setEnabled(list_->currentIndex() >= 0 && (!check_ || (!checking_ && found_)));
}

void CTransferDlg::accept() {
  // Enter can reach accept while the button is disabled; this guard refuses it then.
  if (!ok_->isEnabled() || list_->currentIndex() < 0) return;
  // Saved under the key read in the constructor, so the same volume is offered next time.
  SetSettingInt("general", "disque", list_->currentIndex());
  result_ = list_->currentData().toString();
  QDialog::accept();
}

void CTransferDlg::keyPressEvent(QKeyEvent* event) {
  if (!HandleHelpKey(event, kHelpContext)) QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------

CTransferCommand::CTransferCommand(QWidget* mainWindow, CTressilDoc& doc,
                                   std::unique_ptr<IVolumeSource> volumes)
    : QObject(mainWindow), mainWindow_(mainWindow), doc_(doc), volumes_(std::move(volumes)) {
  runDialog = [](CTransferDlg& dialog) {
    // The default run shows the dialog modally and yields the chosen root, or an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.Result() : QString();
  };
}

CTransferCommand::~CTransferCommand() = default;

void CTransferCommand::SetVolumeSource(std::unique_ptr<IVolumeSource> volumes) {
  // The next ChooseVolume lists volumes from this source.
  volumes_ = std::move(volumes);
}

QString CTransferCommand::ChooseVolume(int titleId, int textId, bool check) {
  // The dialog lives on the stack for one run.
  CTransferDlg dialog(LoadQString(titleId), check, *volumes_, mainWindow_);
  dialog.SetBannerText(LoadQString(textId));
  return runDialog(dialog);
}

void CTransferCommand::ImportDisk() {
  // When LeaveDay returns false, no volume is asked for.
  if (!doc_.LeaveDay()) return;
  const QString root = ChooseVolume(IDS_DISK_IMPORT_TITLE, IDS_DISK_IMPORT_TEXT, true);
  // The root is empty when the dialog was cancelled and is passed on as it is.
  ImportFromVolume(doc_, root.toStdString());
}

bool CTransferCommand::CanExportDisk() const { return doc_.CanExport(); }

void CTransferCommand::ExportDisk() {
  if (!CanExportDisk()) return;
  // Export does not check the volume; only its selection enables Transfert.
  const QString root = ChooseVolume(IDS_SEND_TIP, IDS_DISK_EXPORT_TEXT, false);
  ExportToVolume(doc_, root.toStdString());
}

}  // namespace tressil
