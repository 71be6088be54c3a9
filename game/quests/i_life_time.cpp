/*
 * Supplies the defaults for lifetimes without a clock: ticking changes nothing and no remaining
 * time is reported.
 */
#include "game/quests/i_life_time.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ILifeTime) {}

void ILifeTime::Tick(LifeTimeClock&, float) const {}

std::optional<engine::LocalClock::Duration> ILifeTime::RemainingTime(const LifeTimeClock&) const {
  return std::nullopt;
}

}  // namespace flockguard
