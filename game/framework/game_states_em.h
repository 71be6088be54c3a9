#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The game-state events of the flow, raised and heard through EventManager by name: "EndGame"
// ends play at a win or a loss, and what counted during play starts over.
enum class GameStatesEM {
  Paused,
  EndGame,
  StartGame,
  OnWin,
  OnFail,
};
FG_ENUM(GameStatesEM, Paused, EndGame, StartGame, OnWin, OnFail)

}  // namespace flockguard
