/*
 * Registers the two references that pair a visual theme with the skin worn in it.
 */
#include "game/skins/skin_data_by_visual.h"

#include "engine/reflect/type_builder.h"
#include "game/skins/skin_data.h"
#include "game/unlocks/visual_data.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinDataByVisual) {
  type.Field("Visual", &SkinDataByVisual::Visual).Field("Skin", &SkinDataByVisual::Skin);
}

}  // namespace flockguard
