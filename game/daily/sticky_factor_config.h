#pragma once

#include <cstdint>
#include <memory>

#include "game/framework/object_config.h"

namespace flockguard {

class ShopItem;

// The daily reward: how long a day lasts and the chain of days, one product of `rewards` each.
class StickyFactorConfig final : public ObjectConfig<StickyFactorConfig> {
  FG_REFLECTED(StickyFactorConfig, ObjectConfig<StickyFactorConfig>)

 public:
  StickyFactorConfig();
  ~StickyFactorConfig() override;

  std::uint32_t delayBetweenNextRewardInSeconds = 86'400;
  std::shared_ptr<ShopItem> rewards;
};

}  // namespace flockguard
