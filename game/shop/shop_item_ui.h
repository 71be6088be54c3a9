#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {
class PriceUI;
class ShopItem;
class UIBehaviour;
}  // namespace flockguard

namespace flockguard::shop {

class SelectionContext;

// The card of one shop item: the price of what the next purchase buys, and a press that buys it
// (or, while the item is locked, chooses it in its selection context).
class ShopItemUI final : public engine::Behaviour {
  FG_REFLECTED(ShopItemUI, engine::Behaviour)

 public:
  void OnEnable() override;

  // For the card's button.
  void Select();
  // Shows the price again, as when enabled. A locked item, or one with nothing left to sell (the
  // last step reached, the sequence sold out), shows none.
  void Refresh();

  std::shared_ptr<ShopItem> item;
  engine::Ref<SelectionContext> selectContext;
  engine::Ref<PriceUI> priceVisualizer;
  engine::Ref<UIBehaviour> selection;
};

}  // namespace flockguard::shop
