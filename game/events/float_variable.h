/*
 * A float shared through an asset; it starts at 0.
 */
#pragma once

#include "game/events/game_variable_base.h"

namespace flockguard {

class FloatVariable : public GameVariableBase<float> {
  FG_REFLECTED(FloatVariable, engine::Asset)
};

}  // namespace flockguard
