/*
 * Takes both start and current time from the local clock, so the tick's `dt` is ignored.
 */
#include "game/quests/real_time.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RealTime) {}

std::uint64_t RealTime::InitStartTime() const {
  return static_cast<std::uint64_t>(engine::LocalClock::NowTicks());
}

void RealTime::Tick(LifeTimeClock& clock, float) const {
  clock.currentTicks = static_cast<std::uint64_t>(engine::LocalClock::NowTicks());
}

}  // namespace flockguard
