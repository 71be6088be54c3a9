/*
 * Narrows a reward to a CurrencyReward and writes its count and icon to whichever of the two
 * widgets are set.
 */
#include "game/presenters/reward_presentor.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"
#include "game/meta/currency.h"
#include "game/meta/currency_reward.h"

namespace flockguard {

FG_DEFINE_TYPE(RewardPresentor) {
  type.Field("_countText", &RewardPresentor::countText_)
      .Field("_currencyIcon", &RewardPresentor::currencyIcon_)
      .Field("_countTextFormat", &RewardPresentor::countTextFormat_);
}

void RewardPresentor::UpdateView(const IReward* reward) {
  // A dynamic_cast of null gives null, so a missing reward and one of another kind leave by the
  // same return.
  const auto* currencyReward = dynamic_cast<const CurrencyReward*>(reward);
  if (currencyReward == nullptr) return;
  if (countText_)
    countText_->text = NumericFormat::Composite(countTextFormat_, currencyReward->count);
  // A reward without a currency still updates the count and keeps the present sprite.
  if (currencyIcon_ && currencyReward->currency)
    currencyIcon_->sprite = currencyReward->currency->shopIcon;
}

}  // namespace flockguard
