/*
 * Ties a product to callbacks wired in the scene, registering both methods by name beside the
 * data.
 */
#include "game/meta/mono_product.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MonoProduct) {
  type.Field("Product", &MonoProduct::product)
      .Field("Events", &MonoProduct::events)
      .Method("CanBuy", &MonoProduct::CanBuy)
      .Method("Buy", &MonoProduct::Buy);
}

bool MonoProduct::CanBuy() {
  if (product.CanBuy()) {
    events.canBuy.Invoke();
    return true;
  }
  events.cannotBuy.Invoke();
  return false;
}

void MonoProduct::Buy() {
  // TryBuy tests for itself, so no earlier CanBuy is needed. A failed purchase does not run
  // cannotBuy either.
  if (!product.TryBuy()) return;
  events.buy.Invoke();
}

}  // namespace flockguard
