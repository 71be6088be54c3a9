#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The depth ScreenBound hands the screen-to-ray conversion: minus the camera's z, its z, or a
// set value.
enum class ZOffsetMode { MinusPos, Pos, Value };
FG_ENUM(ZOffsetMode, MinusPos, Pos, Value)

}  // namespace flockguard
