#pragma once
// Page "Messagerie" of the options: the outgoing server, the sender and the referee's
// address (section "messagerie"). The addresses are checked when a mail is sent, not here.
#include "controls/PropertySheet.h"

class QLineEdit;

namespace tressil {

class CMessageriePage : public CSafePropertyPage {
  Q_OBJECT
 public:
  explicit CMessageriePage(QWidget* parent = nullptr);

  void OnSetActive() override;
  bool OnApply() override;

  QLineEdit* ServerEdit() const { return server_; }        // 1076 "serveur"
  QLineEdit* SenderEdit() const { return sender_; }        // 1077 "expediteur"
  QLineEdit* RecipientEdit() const { return recipient_; }  // 1078 "destinataire"

 private:
  QLineEdit* server_;
  QLineEdit* sender_;
  QLineEdit* recipient_;
  bool loaded_ = false;
};

}  // namespace tressil
