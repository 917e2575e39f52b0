#pragma once
// The desk's call to court on screen: the court chosen in a list, and the call read aloud
// when the options ask for it.
#include <QObject>
#include <QString>
#include <string>

class QWidget;

namespace tressil {

class CTournoi;
class IMessagePort;

// The day's courts in a list, `proposed` chosen first; "" when the desk cancels.
std::string ChooseCallCourt(QWidget* parent, const CTournoi& tournoi, const std::string& proposed);

// Reads calls aloud in the desk's language (option parametres/appelVocal, off by default).
// The speech library is loaded with the first call, after the call is made: the call never
// waits on it. A machine without a voice says so once in the messages list.
class CCallAnnouncer : public QObject {
  Q_OBJECT
 public:
  CCallAnnouncer(IMessagePort& messages, QObject* parent);
  static bool Enabled();
  void Announce(const QString& text);

 private:
  IMessagePort& messages_;
  bool warned_ = false;
};

}  // namespace tressil
