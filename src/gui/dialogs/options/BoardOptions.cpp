#include "dialogs/options/BoardOptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

#include "comm/BoardCommand.h"
#include "comm/Pieces.h"
#include "document/Settings.h"

namespace tressil {

CBoardOptionsBox::CBoardOptionsBox(QWidget* parent)
    : QGroupBox(tr("Tableau des courts"), parent),
      on_(new QCheckBox(tr("Tableau des courts sur le réseau"), this)),
      port_(new QSpinBox(this)),
      address_(new QLabel(this)),
      qr_(new QLabel(this)) {
  on_->setObjectName(QStringLiteral("boardOn"));
  port_->setObjectName(QStringLiteral("boardPort"));
  address_->setObjectName(QStringLiteral("boardAddress"));
  qr_->setObjectName(QStringLiteral("boardQr"));
  port_->setRange(CBoardCommand::kMinPort, CBoardCommand::kMaxPort);
  port_->setValue(CBoardCommand::kDefaultPort);
  address_->setTextFormat(Qt::RichText);  // a link built here from the address and port
  address_->setOpenExternalLinks(true);
  address_->setTextInteractionFlags(Qt::TextBrowserInteraction);

  auto* grid = new QGridLayout(this);
  grid->addWidget(on_, 0, 0, 1, 3);
  grid->addWidget(new QLabel(tr("Port"), this), 1, 0);
  grid->addWidget(port_, 1, 1);
  grid->setColumnStretch(2, 1);
  grid->addWidget(address_, 2, 0, 1, 2);
  grid->addWidget(qr_, 1, 3, 3, 1);

  connect(on_, &QCheckBox::toggled, this, [this] {
    ShowAddress();
    Q_EMIT changed();
  });
  connect(port_, &QSpinBox::valueChanged, this, [this] {
    ShowAddress();
    Q_EMIT changed();
  });
  ShowAddress();
}

void CBoardOptionsBox::Load() {
  const QSignalBlocker blockOn(on_);
  const QSignalBlocker blockPort(port_);
  on_->setChecked(CBoardCommand::StoredOn());
  port_->setValue(CBoardCommand::StoredPort());
  ShowAddress();
}

void CBoardOptionsBox::Save() {
  SetSettingInt("tableau", "actif", on_->isChecked() ? 1 : 0);
  SetSettingInt("tableau", "port", port_->value());
}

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
  const QString escaped = address.toHtmlEscaped();
  address_->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped));
  qr_->setPixmap(QPixmap::fromImage(LoadBoardPiece()->qrCode(address, 3)));
}

}  // namespace tressil
