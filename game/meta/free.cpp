/*
 * Registers the free price with the type system; it has no fields to store.
 */
#include "game/meta/free.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Free) {}

}  // namespace flockguard
