#pragma once

#include "game/quests/counted_life_time.h"

namespace flockguard {

// Runs on the device's wall clock, also while the game is closed.
class RealTime final : public CountedLifeTime {
  FG_REFLECTED(RealTime, CountedLifeTime)

 public:
  std::uint64_t InitStartTime() const override;
  void Tick(LifeTimeClock& clock, float dt) const override;
};

}  // namespace flockguard
