#pragma once

#include "game/quests/i_life_time.h"

namespace flockguard {

// Held until claimed or refreshed away.
class Infinity final : public ILifeTime {
  FG_REFLECTED(Infinity, ILifeTime)

 public:
  float Progress(const LifeTimeClock&) const override { return 0; }
};

}  // namespace flockguard
