/*
 * Edits the mail sending settings on the options page. The fields are filled once, on first
 * activation, from MailSettings::Load, and only the user's typing marks the page modified. OnApply
 * then builds a fresh MailSettings from the three fields and saves it.
 */
#include "MessageriePage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "comm/MailJob.h"
#include "dialogs/OptionsDlg.h"

namespace tressil {

CMessageriePage::CMessageriePage(QWidget* parent)
    : CSafePropertyPage(tr("Messagerie"), parent),
      server_(new QLineEdit(this)),
      sender_(new QLineEdit(this)),
      recipient_(new QLineEdit(this)) {
  server_->setObjectName(QStringLiteral("1076"));
  sender_->setObjectName(QStringLiteral("1077"));
  recipient_->setObjectName(QStringLiteral("1078"));

  auto* serverBox = new QGroupBox(tr("Informations sur le serveur de messagerie"), this);
  auto* serverForm = new QFormLayout(serverBox);
  serverForm->addRow(tr("Courrier sortant (SMTP)"), server_);
  auto* example = new QLabel(tr("par exemple smtp.orange.fr ou smtp.monclub.fr:587"), serverBox);
  example->setEnabled(false);
  serverForm->addRow(QString(), example);

  auto* addressBox = new QGroupBox(tr("Adresses mail"), this);
  auto* addressForm = new QFormLayout(addressBox);
  addressForm->addRow(tr("Expéditeur (moi même)"), sender_);
  addressForm->addRow(tr("Destinataire (le juge-arbitre)"), recipient_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OptionsPageHeader(32784, tr("Le serveur et les adresses de l'envoi du planning par mail"), this));
  layout->addWidget(serverBox);
  layout->addWidget(addressBox);
  layout->addStretch(1);

  // textEdited is not emitted by setText, so filling the fields in OnSetActive does not mark the
  // page modified.
  for (QLineEdit* edit : {server_, sender_, recipient_})
    connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
}

void CMessageriePage::OnSetActive() {
  // Loading only once keeps the user's edits when the page is left and shown again.
  if (loaded_) return;
  loaded_ = true;
  // An empty stored server or sender shows the default found at start-up, as a mail uses it.
  const MailSettings settings = MailSettings::Load();
  server_->setText(QString::fromStdString(settings.Server()));
  sender_->setText(QString::fromStdString(settings.Sender()));
  recipient_->setText(QString::fromStdString(settings.destinataire));
}

bool CMessageriePage::OnApply() {
  // An untouched page writes nothing, so the defaults shown for an empty server or sender are not
  // stored just by opening and applying the page.
  if (!IsModified()) return true;
  MailSettings settings;
  // The fields are stored as typed, without trimming; an emptied field is stored empty.
  settings.serveur = server_->text().toStdString();
  settings.expediteur = sender_->text().toStdString();
  settings.destinataire = recipient_->text().toStdString();
  settings.Save();
  return true;
}

}  // namespace tressil
