#pragma once

#include "engine/reflect/type_info.h"

namespace engine {
class Random;
}

namespace flockguard {

// A span of values a designer gives as its two ends.
struct FloatRange {
  FG_RECORD(FloatRange)

  float min = 0;
  float max = 0;

  // Uniform between the ends, both included.
  float Pick(engine::Random& random) const;
};

}  // namespace flockguard
