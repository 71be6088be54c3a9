/*
 * Registers the icon and the background of a meta item under their data names.
 */
#include "game/meta/simple_meta_display.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace flockguard {

FG_DEFINE_TYPE(SimpleMetaDisplay) {
  type.Field("Icon", &SimpleMetaDisplay::icon).Field("Background", &SimpleMetaDisplay::background);
}

}  // namespace flockguard
