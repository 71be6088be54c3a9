#pragma once

#include "engine/core/behaviour.h"
#include "game/meta/product.h"
#include "game/meta/product_events.h"

namespace flockguard {

// Puts a product on a scene object, for buttons: CanBuy tells the wiring whether it can be bought,
// Buy buys it.
class MonoProduct final : public engine::Behaviour {
  FG_REFLECTED(MonoProduct, engine::Behaviour)

 public:
  // Runs the CanBuy or the CannotBuy callbacks.
  bool CanBuy();
  // Pays and gives the reward, then runs the Buy callbacks; a product that cannot be bought runs
  // none.
  void Buy();

  Product product;
  ProductEvents events;
};

}  // namespace flockguard
