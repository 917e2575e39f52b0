#include "app/CourtCall.h"

#include "board/BoardTexts.h"

#include <QInputDialog>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include "comm/Pieces.h"
#include "controls/QtStrings.h"
#include "document/Ports.h"
#include "document/Settings.h"
#include "model/Tournoi.h"
#include "text/Strings.h"

namespace tressil {

std::string ChooseCallCourt(QWidget* parent, const CTournoi& tournoi, const std::string& proposed) {
  QStringList courts;
  int chosen = 0;
  for (const std::string& c : tournoi.courts) {
    if (c.empty()) continue;
    if (c == proposed) chosen = int(courts.size());
    courts.append(QString::fromStdString(c));
  }
  // A planned court the day does not list is offered too.
  if (!proposed.empty() && !courts.contains(QString::fromStdString(proposed))) {
    chosen = int(courts.size());
    courts.append(QString::fromStdString(proposed));
  }
  if (courts.isEmpty()) return {};
  bool ok = false;
  const QString court =
      QInputDialog::getItem(parent, QObject::tr("Appeler sur le court"), QObject::tr("Court :"),
                            courts, chosen, false, &ok);
  return ok ? court.toStdString() : std::string();
}

CCallAnnouncer::CCallAnnouncer(IMessagePort& messages, QObject* parent)
    : QObject(parent), messages_(messages) {}

bool CCallAnnouncer::Enabled() { return GetSettingInt("parametres", "appelVocal", 0) != 0; }

void CCallAnnouncer::Announce(const QString& text) {
  if (!Enabled()) return;
  // After the call is drawn and recorded: loading the speech engine takes its time once.
  QTimer::singleShot(0, this, [this, text] {
    const SpeechPiece* speech = LoadSpeechPiece();
    // The desk's language: the language pack's code (the board's page says it too).
    const QLocale locale(QString::fromStdString(BoardTextOf("langue")));
    if (speech && speech->say(text, locale)) return;
    if (warned_) return;
    warned_ = true;
    messages_.AddMessage(ICON_WARNING, LoadString(IDS_NO_VOICE));
  });
}

}  // namespace tressil
