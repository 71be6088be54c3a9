#include "game/abilities/ability_info.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace flockguard {

FG_DEFINE_TYPE(AbilityInfo) {
  type.Field("AbilityType", &AbilityInfo::AbilityType)
      .Field("AbilityName", &AbilityInfo::AbilityName)
      .Field("AbilityDescription", &AbilityInfo::AbilityDescription)
      .Field("AbilityIcon", &AbilityInfo::AbilityIcon)
      .Field("AbilityBGColor", &AbilityInfo::AbilityBGColor)
      .Field("AbilityCharge", &AbilityInfo::AbilityCharge)
      .Field("ChargeDecreasePerSecond", &AbilityInfo::ChargeDecreasePerSecond)
      .Field("ChargeIncreasePerSecond", &AbilityInfo::ChargeIncreasePerSecond)
      .Field("UseWhenFull", &AbilityInfo::UseWhenFull);
}

}  // namespace flockguard
