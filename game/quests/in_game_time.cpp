#include "game/quests/in_game_time.h"

#include <cmath>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(InGameTime) {}

void InGameTime::Tick(LifeTimeClock& clock, float dt) const {
  // Game time never runs back; a bad step (NaN, negative) must not unwind the count.
  if (!(dt > 0)) return;
  clock.carriedSeconds += dt;
  const float whole = std::floor(clock.carriedSeconds);
  clock.carriedSeconds -= whole;
  clock.currentTicks += static_cast<std::uint64_t>(whole) *
                        static_cast<std::uint64_t>(engine::LocalClock::kTicksPerSecond);
}

}  // namespace flockguard
