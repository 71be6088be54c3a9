#include "game/quests/counted_life_time.h"

#include <string>

#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace {

// A lifetime of 0 would time the quest out at its first tick, before a player sees it.
std::string SecondsProblem(const CountedLifeTime& lifeTime) {
  if (lifeTime.seconds == 0) return "\"Seconds\" must be at least 1: a quest needs time to be done";
  return {};
}

}  // namespace

FG_DEFINE_TYPE(CountedLifeTime) {
  type.Field("Seconds", &CountedLifeTime::seconds).Check(&SecondsProblem);
}

float CountedLifeTime::Progress(const LifeTimeClock& clock) const {
  return static_cast<float>(ElapsedTicks(clock)) / static_cast<float>(SecondsInTicks());
}

std::optional<engine::LocalClock::Duration> CountedLifeTime::RemainingTime(
    const LifeTimeClock& clock) const {
  // Read as signed, the wrapped difference of a lifetime that is over is negative.
  return engine::LocalClock::Duration(static_cast<std::int64_t>(RemainingTicks(clock)));
}

}  // namespace flockguard
