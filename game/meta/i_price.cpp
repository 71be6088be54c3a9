/*
 * Registers the abstract price base, which has no fields of its own.
 */
#include "game/meta/i_price.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(IPrice) {}

}  // namespace flockguard
