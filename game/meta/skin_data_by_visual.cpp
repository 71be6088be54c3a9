/*
 * Registers the pairing of a visual with a skin under the data names "Visual" and "Skin".
 */
#include "game/meta/skin_data_by_visual.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/skin_data.h"
#include "game/meta/visual_data.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinDataByVisual) {
  type.Field("Visual", &SkinDataByVisual::Visual).Field("Skin", &SkinDataByVisual::Skin);
}

}  // namespace flockguard
