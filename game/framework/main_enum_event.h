#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The framework's game-flow events, raised and heard through EventManager by name.
enum class MainEnumEvent {
  NextLevel,
  Restart,
  Win,
  Fail,
  Pause,
  Clear,
  PrepareLevel,
  PreparePlayer,
  PrepareGame,
};
FG_ENUM(MainEnumEvent, NextLevel, Restart, Win, Fail, Pause, Clear, PrepareLevel, PreparePlayer,
        PrepareGame)

}  // namespace flockguard
