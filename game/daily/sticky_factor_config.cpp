/*
 * Exposes the daily reward's settings to reflection and attaches a check. ChainProblem reports the
 * first problem it finds, testing the period before the chain.
 */
#include "game/daily/sticky_factor_config.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "game/shop/shop_item.h"

namespace flockguard {
namespace {

std::string ChainProblem(const StickyFactorConfig& config) {
  if (config.delayBetweenNextRewardInSeconds == 0)
    return "\"DelayBetweenNextRewardInSeconds\" must be at least 1";
  // The null test must come first, as products is read through rewards. With an empty chain
  // DailyReward::Earn would get day -1 and give nothing.
  if (config.rewards == nullptr || config.rewards->products.empty())
    return "\"Rewards\" must be a shop item with one product in \"Products\" per day";
  return {};
}

}  // namespace

FG_DEFINE_TYPE(StickyFactorConfig) {
  type.Field("DelayBetweenNextRewardInSeconds",
             &StickyFactorConfig::delayBetweenNextRewardInSeconds)
      .Field("Rewards", &StickyFactorConfig::rewards)
      .Check(&ChainProblem);
}

StickyFactorConfig::StickyFactorConfig() = default;
StickyFactorConfig::~StickyFactorConfig() = default;

}  // namespace flockguard
