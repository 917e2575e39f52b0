#pragma once
// What the 10-second check runs after its alerts, whatever the day: the post-its that fall
// due are taken from their file and shown. The view calls it; the post-it code fills it.
#include "model/Clock.h"

namespace tressil {

class IPostItStep {
 public:
  virtual ~IPostItStep() = default;
  virtual void RunPostItStep(const LocalTime& now) = 0;
};

}  // namespace tressil
