#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// What destroyed something; decides who survives it (player units shrug off traps and blasts).
enum class DieType {
  LaserOrExplosion = 0,
  EnemyUnit = 1,
  Traps = 2,
  Destroy = 3,
};
FG_ENUM(DieType, LaserOrExplosion, EnemyUnit, Traps, Destroy)

}  // namespace flockguard
