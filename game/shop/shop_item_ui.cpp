/*
 * Draws a shop card's price and handles its press. Both paths first ask the item whether it is
 * unlocked: a press then either buys through ShopHandler or goes to the selection context, and
 * Refresh turns the price object on or off. Refresh runs on enable and after a successful
 * purchase, so other changes to the item show only once it is called again.
 */
#include "game/shop/shop_item_ui.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/i_product.h"
#include "game/presenters/price_ui.h"
#include "game/shop/selection_context.h"
#include "game/shop/shop_handler.h"
#include "game/shop/shop_item.h"

namespace flockguard::shop {

FG_DEFINE_TYPE(ShopItemUI) {
  type.Field("Item", &ShopItemUI::item)
      .Field("SelectContext", &ShopItemUI::selectContext)
      .Field("PriceVisualizer", &ShopItemUI::priceVisualizer)
      .Field("Selection", &ShopItemUI::selection)
      .Method("Select", &ShopItemUI::Select)
      .Method("Refresh", &ShopItemUI::Refresh);
}

void ShopItemUI::OnEnable() {
  Refresh();
}

void ShopItemUI::Select() {
  if (!item) {
    engine::Log::Warning("shop card '{}' has no Item to sell", gameObject().name());
    return;
  }
  if (!item->IsUnlocked()) {
    if (SelectionContext* context = selectContext.get()) context->Select(this);
    return;
  }
  // A purchase can move the item to another step or product, so the price is read again.
  if (ShopHandler::TryBuy(*item)) Refresh();
}

void ShopItemUI::Refresh() {
  PriceUI* price = priceVisualizer.get();
  if (price == nullptr || !item) return;
  IProduct* next = item->IsUnlocked() ? item->NextProduct() : nullptr;
  // Only a null next product hides the price; one that cannot be bought now stays visible.
  price->gameObject().SetActive(next != nullptr);
  if (next != nullptr) price->SetPrice(next->Price(), item->CanBuy());
}

}  // namespace flockguard::shop
