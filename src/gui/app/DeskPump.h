#pragma once
// The desk's end of the action queue: actions posted from any thread (the board server's)
// are applied on the GUI thread, in the order posted, between the desk's own; the view is
// then told that the day changed. What waits when the day is replaced is refused.
#include <QObject>

#include "document/DeskAction.h"

namespace tressil {

class CTressilDoc;

class CDeskPump : public QObject {
  Q_OBJECT
 public:
  explicit CDeskPump(CTressilDoc& doc, QObject* parent = nullptr);
  ~CDeskPump() override;

  // Where other threads post.
  CDeskQueue& Queue() { return queue_; }
  // Applies what is waiting now (the queued wake-up calls it).
  void Pump();

 Q_SIGNALS:
  // Actions were applied: the day changed outside the view's own commands.
  void applied();

 private:
  CTressilDoc& doc_;
  CDeskQueue queue_;
};

}  // namespace tressil
