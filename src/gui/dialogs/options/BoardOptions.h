#pragma once
// The court board's options on the Paramètres page: served on the network or not, the
// port, and (when on) the address phones use, as a link and as a QR code; published to a
// web server or not, its address and publishing key (kept in a file of its own).
#include <QGroupBox>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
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
  QCheckBox* PublishBox() const { return publish_; }
  QLineEdit* ServerEdit() const { return server_; }
  QLineEdit* KeyEdit() const { return key_; }
  // Players' writes: "Les joueurs peuvent signaler leur arrivée / leur résultat", and the
  // arrivals of players who owe nothing confirmed alone.
  QCheckBox* ArrivalsBox() const { return arrivals_; }
  QCheckBox* ResultsBox() const { return results_; }
  QCheckBox* AutoArrivalsBox() const { return autoArrivals_; }
  // Why the publishing fields cannot be saved as they are; "" when they can.
  QString PublishProblem() const;
  // The address shown; "" while off.
  QString Address() const;

 Q_SIGNALS:
  void changed();

 private:
  void ShowAddress();
  // The key kept now, from the secret store or the key's file ("" when none).
  static std::string StoredKey();

  QCheckBox* on_;
  QSpinBox* port_;
  QLabel* address_;
  QLabel* qr_;
  QCheckBox* publish_;
  QLineEdit* server_;
  QLineEdit* key_;
  QLabel* problem_;
  QCheckBox* arrivals_;
  QCheckBox* results_;
  QCheckBox* autoArrivals_;
};

}  // namespace tressil
