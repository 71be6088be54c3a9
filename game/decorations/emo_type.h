#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The feeling an emotion cloud shows over a walker.
enum class EmoType { Cry = 0, Happy = 1, Falling = 2, Scared = 3 };
FG_ENUM(EmoType, Cry, Happy, Falling, Scared)

}  // namespace flockguard
