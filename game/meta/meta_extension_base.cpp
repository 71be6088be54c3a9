/*
 * Registers the base of the meta extensions, which has no fields of its own.
 */
#include "game/meta/meta_extension_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MetaExtensionBase) {}

}  // namespace flockguard
