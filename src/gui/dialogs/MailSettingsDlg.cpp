/*
 * Shows and stores the three mail settings of section kSection. The constructor fills the server
 * and sender fields through ReadWithDefault, so they fall back to the start-up defaults. The
 * recipient field shows only its stored value. The fields sit in two group boxes above an
 * OK/Cancel row. accept writes all three fields back as they stand and then closes; Cancel goes
 * straight to reject and writes nothing.
 */
#include "dialogs/MailSettingsDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "comm/MailJob.h"
#include "controls/GraphicButton.h"
#include "controls/QtStrings.h"
#include "document/Settings.h"
#include "text/Strings.h"

namespace tressil {

namespace {

const char* const kSection = "messagerie";


// A stored empty text shows the default found at start-up, as the command would use it.
QString ReadWithDefault(const char* key, const std::string& fallback) {
  std::string value = GetSetting(kSection, key, fallback);
  // For example, a serveur key stored as an empty text shows DefaultMailServer() in the field, and
  // OK then stores that shown value unless the desk clears it.
  if (value.empty()) value = fallback;
  return QString::fromStdString(value);
}

}  // namespace

CMailSettingsDlg::CMailSettingsDlg(QWidget* parent)
    : QDialog(parent),
      server_(new QLineEdit(this)),
      sender_(new QLineEdit(this)),
      recipient_(new QLineEdit(this)),
      ok_(new CGraphicButton(LoadQString(242), this)),
      cancel_(new CGraphicButton(LoadQString(241), this)) {
  setWindowTitle(LoadQString(150));
  server_->setObjectName(QStringLiteral("1076"));
  sender_->setObjectName(QStringLiteral("1077"));
  recipient_->setObjectName(QStringLiteral("1078"));

  server_->setText(ReadWithDefault("serveur", DefaultMailServer()));
  sender_->setText(ReadWithDefault("expediteur", DefaultMailSender()));
  // The recipient has no default: a missing or empty key leaves the field empty.
  recipient_->setText(QString::fromStdString(GetSetting(kSection, "destinataire", "")));

  auto* serverBox = new QGroupBox(QStringLiteral("Informations sur le serveur de messagerie"), this);
  auto* serverForm = new QFormLayout(serverBox);
  serverForm->addRow(QStringLiteral("Courrier sortant (SMTP)"), server_);
  auto* example = new QLabel(QStringLiteral("par exemple smtp.orange.fr ou smtp.monclub.fr:587"),
                             serverBox);
  // Disabled so the example draws greyed as a hint rather than as a field; the empty row label
  // lines it up under the server field.
  example->setEnabled(false);
  serverForm->addRow(QString(), example);

  auto* addressBox = new QGroupBox(QStringLiteral("Adresses mail"), this);
  auto* addressForm = new QFormLayout(addressBox);
  addressForm->addRow(QString::fromUtf8("Expéditeur (moi même)"), sender_);
  addressForm->addRow(QStringLiteral("Destinataire (le juge-arbitre)"), recipient_);

  ok_->setDefault(true);
  ApplyGraphicLook({{ok_, 201, 193, {}, 3, 2}, {cancel_, 200, 195, {}, 3, 2}});
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(serverBox);
  layout->addWidget(addressBox);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setMinimumWidth(440);
}

void CMailSettingsDlg::accept() {
  // Written as typed, with no trimming or check; an emptied server or sender is stored empty and
  // reads back as its default the next time.
  SetSetting(kSection, "serveur", server_->text().toStdString());
  SetSetting(kSection, "expediteur", sender_->text().toStdString());
  SetSetting(kSection, "destinataire", recipient_->text().toStdString());
  // The base accept runs only after the three writes, so the caller finds the new values stored
  // once the dialog reports Accepted.
  QDialog::accept();
}

}  // namespace tressil
