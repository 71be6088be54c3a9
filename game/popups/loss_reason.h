#pragma once

#include <string>

#include "engine/reflect/type_info.h"
#include "game/units/death_cause.h"

namespace flockguard {

// The lose popup's words for one way the flock died.
struct LossReason {
  FG_RECORD(LossReason)

  DeathCause cause = DeathCause::Caught;
  std::string text;
};

}  // namespace flockguard
