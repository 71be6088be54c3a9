#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// How the player steers a level: by tapping, or by one of the swipe schemes.
enum class ControlType {
  Taps = 0,
  LeftRigthSwipe = 1,
  UpDownSwipe = 2,
  SwipeTorsion = 3,
};
FG_ENUM(ControlType, Taps, LeftRigthSwipe, UpDownSwipe, SwipeTorsion)

}  // namespace flockguard
