#pragma once

#include <cstdint>

#include "game/quests/i_life_time.h"

namespace flockguard {

// A lifetime of `seconds`, counted in ticks of 100 ns. The differences are unsigned and wrap: a
// clock that reads before the start (a wall clock set back) gives a huge elapsed time, so the
// quest times out; never a negative or undefined progress.
class CountedLifeTime : public ILifeTime {
  FG_REFLECTED(CountedLifeTime, ILifeTime)

 public:
  bool IsCounted() const override { return true; }
  float Progress(const LifeTimeClock& clock) const override;
  std::optional<engine::LocalClock::Duration> RemainingTime(
      const LifeTimeClock& clock) const override;

  std::uint64_t SecondsInTicks() const {
    return std::uint64_t{seconds} * engine::LocalClock::kTicksPerSecond;
  }
  static std::uint64_t ElapsedTicks(const LifeTimeClock& clock) {
    return clock.currentTicks - clock.startTicks;
  }
  std::uint64_t RemainingTicks(const LifeTimeClock& clock) const {
    return SecondsInTicks() + clock.startTicks - clock.currentTicks;
  }

  std::uint32_t seconds = 0;

 protected:
  CountedLifeTime() = default;
};

}  // namespace flockguard
