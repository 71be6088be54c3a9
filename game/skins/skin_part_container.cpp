/*
 * Registers the object, renderer and material references that make up one part of a skin.
 */
#include "game/skins/skin_part_container.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinPartContainer) {
  type.Field("go", &SkinPartContainer::go)
      .Field("renderer", &SkinPartContainer::renderer)
      .Field("material", &SkinPartContainer::material);
}

}  // namespace flockguard
