/*
 * Registers the example step record with its damage as the only field.
 */
#include "game/upgrades/upgrade_example.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(UpgradeExample) {
  type.Field("Damage", &UpgradeExample::damage);
}

}  // namespace flockguard
