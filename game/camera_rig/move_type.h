#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// Which coordinates FollowTarget takes over from its target.
enum class MoveType { OnlyZ, ZX, ZY, ZXY, XY, OnlyX, OnlyY };
FG_ENUM(MoveType, OnlyZ, ZX, ZY, ZXY, XY, OnlyX, OnlyY)

}  // namespace flockguard
