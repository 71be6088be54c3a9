#pragma once

#include "engine/reflect/type_info.h"
#include "game/meta/i_price.h"
#include "game/meta/i_reward.h"
#include "game/meta/product_base.h"

namespace flockguard {

// The general product: any reward for any price. A new one is free and gives nothing.
class Product final : public ProductBase<IReward, IPrice> {
  FG_RECORD(Product)

  Product();
};

}  // namespace flockguard
