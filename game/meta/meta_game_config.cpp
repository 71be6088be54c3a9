/*
 * Registers the meta layer's switches under their data names. The fields hold the raw values; the
 * getters combine the others with the main switch.
 */
#include "game/meta/meta_game_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MetaGameConfig) {
  type.Field("EnableMetaGame", &MetaGameConfig::enableMetaGame_)
      .Field("_enableQuests", &MetaGameConfig::enableQuests_)
      .Field("_enableStickyFactor", &MetaGameConfig::enableStickyFactor_)
      .Field("_enableSkinsShop", &MetaGameConfig::enableSkinsShop_);
}

}  // namespace flockguard
