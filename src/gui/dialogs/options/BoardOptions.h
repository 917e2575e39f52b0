#pragma once
// The court board's options on the Paramètres page: served on the network or not, the
// port, and (when on) the address phones use, as a link and as a QR code.
#include <QGroupBox>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace tressil {

class CBoardOptionsBox : public QGroupBox {
  Q_OBJECT
 public:
  explicit CBoardOptionsBox(QWidget* parent = nullptr);

  void Load();  // from the settings (section "tableau")
  void Save();

  QCheckBox* OnBox() const { return on_; }
  QSpinBox* PortBox() const { return port_; }
  QLabel* AddressLabel() const { return address_; }
  QLabel* QrLabel() const { return qr_; }
  // The address shown; "" while off.
  QString Address() const;

 Q_SIGNALS:
  void changed();

 private:
  void ShowAddress();

  QCheckBox* on_;
  QSpinBox* port_;
  QLabel* address_;
  QLabel* qr_;
};

}  // namespace tressil
