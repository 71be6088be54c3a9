#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// Where a level stands on the progress bar.
enum class LevelState { Done = 0, Current = 1, Close = 2 };
FG_ENUM(LevelState, Done, Current, Close)

}  // namespace flockguard
