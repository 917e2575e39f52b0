/*
 * Builds the court board's group box on the Paramètres page and moves its fields between the
 * widgets and the settings. The constructor lays out the widgets and wires every edit to
 * changed(), which the owning page turns into a modified state. Load fills the widgets with their
 * signals blocked, so loading marks nothing modified, and Save writes them back. ShowAddress keeps
 * the address link and QR code in step with the on box and the port, and PublishProblem keeps the
 * message under the publishing fields in step with what is typed. The address, the QR code and the
 * key go through the board's piece when it loads; the key falls back to its own file otherwise.
 */
#include "dialogs/options/BoardOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>

#include "comm/BoardCommand.h"
#include "comm/Pieces.h"
#include "document/PlayerDesk.h"
#include "document/Settings.h"
#include "publish/ServerPublisher.h"

namespace tressil {

CBoardOptionsBox::CBoardOptionsBox(QWidget* parent)
    : QGroupBox(tr("Tableau des courts"), parent),
      on_(new QCheckBox(tr("Tableau des courts sur le réseau"), this)),
      port_(new QSpinBox(this)),
      address_(new QLabel(this)),
      qr_(new QLabel(this)),
      publish_(new QCheckBox(tr("Publier sur un serveur"), this)),
      server_(new QLineEdit(this)),
      key_(new QLineEdit(this)),
      problem_(new QLabel(this)),
      arrivals_(new QCheckBox(tr("Les joueurs peuvent signaler leur arrivée"), this)),
      results_(new QCheckBox(tr("Les joueurs peuvent signaler leur résultat"), this)),
      autoArrivals_(new QCheckBox(tr("Confirmer seules les arrivées des joueurs qui ne doivent rien"), this)) {
  on_->setObjectName(QStringLiteral("boardOn"));
  port_->setObjectName(QStringLiteral("boardPort"));
  address_->setObjectName(QStringLiteral("boardAddress"));
  qr_->setObjectName(QStringLiteral("boardQr"));
  // The spin box clamps any value it is given to the board command's port range, so a stored port
  // outside it shows clamped.
  port_->setRange(CBoardCommand::kMinPort, CBoardCommand::kMaxPort);
  port_->setValue(CBoardCommand::kDefaultPort);
  address_->setTextFormat(Qt::RichText);  // a link built here from the address and port
  address_->setOpenExternalLinks(true);
  address_->setTextInteractionFlags(Qt::TextBrowserInteraction);

  // Column 2 stretches so the port box keeps its width; the QR code sits in column 3 beside rows 1
  // to 3, next to the port and the address.
  auto* grid = new QGridLayout(this);
  grid->addWidget(on_, 0, 0, 1, 3);
  grid->addWidget(new QLabel(tr("Port"), this), 1, 0);
  grid->addWidget(port_, 1, 1);
  grid->setColumnStretch(2, 1);
  grid->addWidget(address_, 2, 0, 1, 2);
  grid->addWidget(qr_, 1, 3, 3, 1);

  publish_->setObjectName(QStringLiteral("boardPublish"));
  server_->setObjectName(QStringLiteral("boardServer"));
  key_->setObjectName(QStringLiteral("boardKey"));
  server_->setPlaceholderText(QStringLiteral("https://"));
  server_->setAccessibleName(tr("Adresse du serveur"));
  key_->setAccessibleName(tr("Clé de publication"));
  key_->setEchoMode(QLineEdit::Password);
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  grid->addWidget(publish_, 4, 0, 1, 4);
  grid->addWidget(new QLabel(tr("Adresse"), this), 5, 0);
  grid->addWidget(server_, 5, 1, 1, 3);
  grid->addWidget(new QLabel(tr("Clé"), this), 6, 0);
  grid->addWidget(key_, 6, 1, 1, 3);
  grid->addWidget(problem_, 7, 0, 1, 4);
  arrivals_->setObjectName(QStringLiteral("boardArrivals"));
  results_->setObjectName(QStringLiteral("boardResults"));
  autoArrivals_->setObjectName(QStringLiteral("boardAutoArrivals"));
  grid->addWidget(arrivals_, 8, 0, 1, 4);
  grid->addWidget(autoArrivals_, 9, 0, 1, 4);
  grid->addWidget(results_, 10, 0, 1, 4);
  // The auto-confirm box only has a meaning while arrivals are allowed, so its enabled state
  // follows the arrivals box; each of the three boxes also reports a change.
  const auto writes = [this] {
    autoArrivals_->setEnabled(arrivals_->isChecked());
    Q_EMIT changed();
  };
  for (QCheckBox* box : {arrivals_, results_, autoArrivals_}) connect(box, &QCheckBox::toggled, this, writes);
  // Any publishing edit re-enables the server and key fields from the publish box and re-checks
  // them, showing the problem label only when PublishProblem returns some text.
  const auto edited = [this] {
    server_->setEnabled(publish_->isChecked());
    key_->setEnabled(publish_->isChecked());
    problem_->setText(PublishProblem());
    problem_->setVisible(!problem_->text().isEmpty());
    Q_EMIT changed();
  };
  connect(publish_, &QCheckBox::toggled, this, edited);
  // textEdited fires only on the user's typing, not on setText, so Load can fill these two fields
  // without a blocker.
  connect(server_, &QLineEdit::textEdited, this, edited);
  connect(key_, &QLineEdit::textEdited, this, edited);
  // Starts hidden; only a publishing edit or a failed key save shows it.
  problem_->hide();

  connect(on_, &QCheckBox::toggled, this, [this] {
    ShowAddress();
    Q_EMIT changed();
  });
  connect(port_, &QSpinBox::valueChanged, this, [this] {
    ShowAddress();
    Q_EMIT changed();
  });
  // With the on box still unchecked, Address is empty here, so both the address and the QR labels
  // start hidden.
  ShowAddress();
}

void CBoardOptionsBox::Load() {
  // Blocking keeps Load from emitting changed, so loading does not mark the page modified;
  // ShowAddress is called by hand because the blocked slots do not run.
  const QSignalBlocker blockOn(on_);
  const QSignalBlocker blockPort(port_);
  on_->setChecked(CBoardCommand::StoredOn());
  port_->setValue(CBoardCommand::StoredPort());
  ShowAddress();
  const QSignalBlocker blockPublish(publish_);
  publish_->setChecked(CBoardCommand::StoredPublishOn());
  server_->setText(CBoardCommand::StoredServerUrl());
  key_->setText(QString::fromStdString(StoredKey()));
  server_->setEnabled(publish_->isChecked());
  key_->setEnabled(publish_->isChecked());
  // The blockers are taken before the boxes are set, so the writes lambda does not run and the
  // auto box's enabled state is set directly instead.
  const PlayerWriteOptions writes = PlayerWriteOptions::Load();
  const QSignalBlocker blockArrivals(arrivals_);
  const QSignalBlocker blockResults(results_);
  const QSignalBlocker blockAuto(autoArrivals_);
  arrivals_->setChecked(writes.arrivals);
  results_->setChecked(writes.results);
  autoArrivals_->setChecked(writes.confirmClearArrivals);
  autoArrivals_->setEnabled(writes.arrivals);
}

// Reads the key through the board piece when it loads, else straight from the key file; the error
// text is not used here.
std::string CBoardOptionsBox::StoredKey() {
  const std::string keyFile = CBoardCommand::KeyFile().toStdString();
  std::string error;
  const BoardPiece* board = LoadBoardPiece();
  return board ? board->readPublishKey(keyFile, &error) : ReadKeyFile(keyFile, &error);
}

// Returns the first problem only: the trimmed URL is checked before the key, and the key only when
// the URL passes. Empty while publishing is off, whatever the fields hold.
QString CBoardOptionsBox::PublishProblem() const {
  if (!publish_->isChecked()) return {};
  std::string why = CServerPublisher::CheckUrl(server_->text().trimmed().toStdString());
  if (why.empty()) why = CheckKey(key_->text().toStdString());
  return QString::fromStdString(why);
}

void CBoardOptionsBox::Save() {
  SetSettingInt("tableau", "actif", on_->isChecked() ? 1 : 0);
  SetSettingInt("tableau", "port", port_->value());
  // The key goes to the desktop's secret store, else to its own file, only the user's; a key
  // that cannot be kept keeps the one stored and says so below the field.
  const std::string key = key_->text().toStdString();
  // An empty field never erases the stored key, and a key equal to the stored one is not written
  // again; StoredKey is read anew for the comparison.
  if (!key.empty() && key != StoredKey()) {
    const std::string keyFile = CBoardCommand::KeyFile().toStdString();
    const BoardPiece* board = LoadBoardPiece();
    bool inKeyring = false;
    const std::string error = board ? board->storePublishKey(keyFile, key, &inKeyring)
                                    : WriteKeyFile(keyFile, key);
    // On failure the error replaces the problem text and shows it; the settings below are still
    // written.
    if (!error.empty()) {
      problem_->setText(QString::fromStdString(error));
      problem_->show();
    }
  }
  SetSettingInt("tableau", "publier", publish_->isChecked() ? 1 : 0);
  // Trimmed as in PublishProblem, so the stored address is the one that was checked.
  SetSetting("tableau", "serveur", server_->text().trimmed().toStdString());
  PlayerWriteOptions writes;
  writes.arrivals = arrivals_->isChecked();
  writes.results = results_->isChecked();
  writes.confirmClearArrivals = autoArrivals_->isChecked();
  writes.Save();
}

// Empty when the board is off or its piece does not load; otherwise the piece builds the address
// from the port.
QString CBoardOptionsBox::Address() const {
  if (!on_->isChecked()) return {};
  // The address and its QR code come with the board's piece.
  const BoardPiece* board = LoadBoardPiece();
  return board ? board->networkAddress(port_->value()) : QString();
}

void CBoardOptionsBox::ShowAddress() {
  const QString address = Address();
  address_->setVisible(!address.isEmpty());
  qr_->setVisible(!address.isEmpty());
  if (address.isEmpty()) return;
  // Escaped once and used both as the link target and as its visible text.
  const QString escaped = address.toHtmlEscaped();
  address_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped));
  // Reached only when Address was non-empty, which needs LoadBoardPiece to have returned a piece.
  qr_->setPixmap(QPixmap::fromImage(LoadBoardPiece()->qrCode(address, 3)));
}

}  // namespace tressil
