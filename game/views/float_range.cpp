/*
 * Stores the two ends of a range and draws from the generator the caller passes, keeping no random
 * state itself.
 */
#include "game/views/float_range.h"

#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(FloatRange) {
  type.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
}

float FloatRange::Pick(engine::Random& random) const {
  return random.Range(min, max);
}

}  // namespace flockguard
