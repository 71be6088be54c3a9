#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// How automatic motion runs the parameter: there and back, or from the start again.
enum class AutoModeLoopType { PingPong = 0, Repeat = 1 };
FG_ENUM(AutoModeLoopType, PingPong, Repeat)

}  // namespace flockguard
