/*
 * Registers the effect base class with reflection, with no fields.
 */
#include "game/combat/damagables_effect.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(DamagablesEffect) {}

}  // namespace flockguard
