/*
 * Registers the settings of an ability, from its look to its charge rates and shop upgrades, with
 * the reflection system.
 */
#include "game/abilities/ability_info.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "game/shop/shop_item.h"

namespace flockguard {

// The quoted names are independent of the C++ members, so renaming a member leaves the registered
// name as it was.
FG_DEFINE_TYPE(AbilityInfo) {
  type.Field("AbilityType", &AbilityInfo::abilityType)
      .Field("AbilityName", &AbilityInfo::abilityName)
      .Field("AbilityDescription", &AbilityInfo::abilityDescription)
      .Field("AbilityIcon", &AbilityInfo::abilityIcon)
      .Field("AbilityBGColor", &AbilityInfo::abilityBgColor)
      .Field("AbilityCharge", &AbilityInfo::abilityCharge)
      .Field("ChargeDecreasePerSecond", &AbilityInfo::chargeDecreasePerSecond)
      .Field("ChargeIncreasePerSecond", &AbilityInfo::chargeIncreasePerSecond)
      .Field("UseWhenFull", &AbilityInfo::useWhenFull)
      .Field("ChargeUpgrades", &AbilityInfo::chargeUpgrades);
}

}  // namespace flockguard
