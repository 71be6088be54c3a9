/*
 * Registers the refill multiplier of a charge upgrade under the name "ChargeIncreaseMultiplier"
 * for reflection.
 */
#include "game/abilities/ability_charge_upgrade.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(AbilityChargeUpgrade) {
  type.Field("ChargeIncreaseMultiplier", &AbilityChargeUpgrade::chargeIncreaseMultiplier);
}

}  // namespace flockguard
