#pragma once
// The three mail settings (section "messagerie"), asked for when the mail command finds the
// server or the sender missing. The options sheet's "Messagerie" page edits the same keys.
#include <QDialog>

class QLineEdit;

namespace tressil {

class CGraphicButton;

class CMailSettingsDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CMailSettingsDlg(QWidget* parent = nullptr);

  // OK writes the three fields as they stand; Cancel writes nothing.
  void accept() override;

  QLineEdit* ServerEdit() const { return server_; }        // 1076 "serveur"
  QLineEdit* SenderEdit() const { return sender_; }        // 1077 "expediteur"
  QLineEdit* RecipientEdit() const { return recipient_; }  // 1078 "destinataire"
  CGraphicButton* OkButton() const { return ok_; }
  CGraphicButton* CancelButton() const { return cancel_; }

 private:
  QLineEdit* server_;
  QLineEdit* sender_;
  QLineEdit* recipient_;
  CGraphicButton* ok_;
  CGraphicButton* cancel_;
};

}  // namespace tressil
