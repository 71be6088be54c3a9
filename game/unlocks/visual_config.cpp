/*
 * Registers the theme list and the starting theme for reflection, under names with a leading
 * underscore.
 */
#include "game/unlocks/visual_config.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(VisualConfig) {
  type.Field("_allVisualVatiantsInGame", &VisualConfig::allVisualVatiantsInGame_)
      .Field("_selectedFromStart", &VisualConfig::selectedFromStart_);
}

}  // namespace flockguard
