#include "app/DeskPump.h"

#include <QMetaObject>

namespace tressil {

CDeskPump::CDeskPump(CTressilDoc& doc, QObject* parent) : QObject(parent), doc_(doc) {
  // Called on the posting thread: a queued call brings the batch to this object's thread.
  // The posters (the board server's threads) stop before the pump goes.
  queue_.SetWakeUp([this] { QMetaObject::invokeMethod(this, &CDeskPump::Pump, Qt::QueuedConnection); });
  queue_.FollowDays(doc);
}

CDeskPump::~CDeskPump() {
  queue_.SetWakeUp({});
  queue_.Cancel();
}

void CDeskPump::Pump() {
  if (queue_.Pump(doc_) > 0) Q_EMIT applied();
}

}  // namespace tressil
