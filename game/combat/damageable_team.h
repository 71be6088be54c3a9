#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The side a damageable and a hit are on. Neutral hits reach every team.
enum class DamageableTeam {
  Player = 0,
  Enemy = 1,
  Neitral = 2,
};
FG_ENUM(DamageableTeam, Player, Enemy, Neitral)

}  // namespace flockguard
