#include "game/meta/game_progression_price.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/player_stats.h"

namespace flockguard {

FG_DEFINE_TYPE(GameProgressionPrice) {
  type.Field("_requiresVictories", &GameProgressionPrice::requiresVictories);
}

bool GameProgressionPrice::IsCanBuy() const {
  // The stored count is a double: more than one short of the wins asked for holds for whole
  // counts exactly when there are at least that many.
  return PlayerStats::WinsCount() > requiresVictories - 1.0;
}

}  // namespace flockguard
