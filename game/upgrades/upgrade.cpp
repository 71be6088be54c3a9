/*
 * Registers the base step without fields; concrete records add their own, as UpgradeExample does.
 */
#include "game/upgrades/upgrade.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Upgrade) {}

}  // namespace flockguard
