#pragma once

#include "game/framework/object_config.h"

namespace flockguard {

// Seconds of game time between the end of play and its result popup.
class GameLoopDelaysConfig final : public ObjectConfig<GameLoopDelaysConfig> {
  FG_REFLECTED(GameLoopDelaysConfig, ObjectConfig<GameLoopDelaysConfig>)

 public:
  float afterWin = 3;
  float afterLose = 3;
};

}  // namespace flockguard
