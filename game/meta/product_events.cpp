/*
 * Registers a product's callback lists under their data names, which have to match the designer's
 * data.
 */
#include "game/meta/product_events.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ProductEvents) {
  type.Field("Buy", &ProductEvents::buy)
      .Field("CannotBuy", &ProductEvents::cannotBuy)
      .Field("CanBuy", &ProductEvents::canBuy);
}

}  // namespace flockguard
