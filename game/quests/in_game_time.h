#pragma once

#include "game/quests/counted_life_time.h"

namespace flockguard {

// Runs on game time in whole seconds: the fraction of a tick carries over to the next.
class InGameTime final : public CountedLifeTime {
  FG_REFLECTED(InGameTime, CountedLifeTime)

 public:
  void Tick(LifeTimeClock& clock, float dt) const override;
};

}  // namespace flockguard
