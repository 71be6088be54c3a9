/*
 * Registers the general product and gives a new one a Free price, so that price_ starts out set.
 */
#include "game/meta/product.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/free.h"

namespace flockguard {

FG_DEFINE_TYPE(Product) {
  type.Field("_reward", &Product::reward_).Field("_price", &Product::price_);
}

Product::Product() {
  price_ = std::make_unique<Free>();
}

}  // namespace flockguard
