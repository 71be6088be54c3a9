#include "game/meta/currency_reward.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyReward) {
  type.Field("Count", &CurrencyReward::count);
}

}  // namespace flockguard
