/*
 * Schedules the destruction of its own object as soon as it starts, replacing an unusable delay by
 * zero.
 */
#include "game/hazards/auto_destroy.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(AutoDestroy) {
  type.Field("_delay", &AutoDestroy::delay);
}

void AutoDestroy::Start() {
  float seconds = delay;
  // NaN fails every comparison, so the sign test alone would let it through.
  if (!std::isfinite(seconds) || seconds < 0) {
    engine::Log::Warning("AutoDestroy on '{}': _delay {} is not a time; destroyed at once",
                         gameObject().name(), seconds);
    seconds = 0;
  }
  engine::Destroy(&gameObject(), seconds);
}

}  // namespace flockguard
