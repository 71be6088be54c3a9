/*
 * Registers the reward and price of a step for sale, with a check that reports a null price by the
 * name of the field to set.
 */
#include "game/upgrades/upgradable_product.h"

#include <string>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(UpgradableProduct) {
  type.Field("_reward", &UpgradableProduct::reward_)
      .Field("_price", &UpgradableProduct::price_)
      .Check([](const UpgradableProduct& step) {
        return step.Price() != nullptr ? std::string()
                                       : "an upgrade step needs a price: set its \"_price\"";
      });
}

}  // namespace flockguard
