/*
 * Exposes both popup delays to reflection; GameLogic reads them when play ends.
 */
#include "game/flow/game_loop_delays_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(GameLoopDelaysConfig) {
  type.Field("AfterWin", &GameLoopDelaysConfig::afterWin)
      .Field("AfterLose", &GameLoopDelaysConfig::afterLose);
}

}  // namespace flockguard
