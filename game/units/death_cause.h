#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// How a unit died, in the words the player is told: a hunter's attack catches, a guard shoots,
// the void makes fall, lasers and blasts burn, traps cut.
enum class DeathCause {
  Caught = 0,
  Shot = 1,
  Fell = 2,
  Burnt = 3,
  Cut = 4,
};
FG_ENUM(DeathCause, Caught, Shot, Fell, Burnt, Cut)

}  // namespace flockguard
