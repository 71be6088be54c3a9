/*
 * A whole number shared through an asset; it starts at 0.
 */
#pragma once

#include "game/events/game_variable_base.h"

namespace flockguard {

class IntVariable : public GameVariableBase<int> {
  FG_REFLECTED(IntVariable, engine::Asset)
};

}  // namespace flockguard
