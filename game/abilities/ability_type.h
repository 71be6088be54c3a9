#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// What an ability does; selecting it highlights what it can act on.
enum class AbilityType { Laser = 0, Move = 1, ScaleMinus = 2, ScalePlus = 3, Mine = 4 };
FG_ENUM(AbilityType, Laser, Move, ScaleMinus, ScalePlus, Mine)

// How the pointer drives an ability: press, drag and release of the first pointer, or finger
// movement turning the ability's object.
enum class AbilityMoveType { MousePoint = 0, DeltaRotate = 1 };
FG_ENUM(AbilityMoveType, MousePoint, DeltaRotate)

}  // namespace flockguard
