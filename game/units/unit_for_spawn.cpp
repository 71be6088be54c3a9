/*
 * Registers a spawn entry's template and amount for reflection, under capitalised names.
 */
#include "game/units/unit_for_spawn.h"

#include "engine/assets/template.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(UnitForSpawn) {
  type.Field("Unit", &UnitForSpawn::unit).Field("UnitAmount", &UnitForSpawn::unitAmount);
}

}  // namespace flockguard
