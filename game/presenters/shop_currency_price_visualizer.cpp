/*
 * Shows a currency price as its plain count with the currency's icon. ShowOnEach asks CanShowPrice
 * before it calls Show, and each of the two tests the price's type for itself.
 */
#include "game/presenters/shop_currency_price_visualizer.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/currency.h"
#include "game/meta/currency_price.h"

namespace flockguard {

FG_DEFINE_TYPE(ShopCurrencyPriceVisualizer) {
  type.Field("_text", &ShopCurrencyPriceVisualizer::text_)
      .Field("_icon", &ShopCurrencyPriceVisualizer::icon_)
      .Field("_canBuyColor", &ShopCurrencyPriceVisualizer::canBuyColor_)
      .Field("_cannotBuyColor", &ShopCurrencyPriceVisualizer::cannotBuyColor_);
}

bool ShopCurrencyPriceVisualizer::CanShowPrice(const IPrice* price) const {
  return dynamic_cast<const CurrencyPrice*>(price) != nullptr;
}

void ShopCurrencyPriceVisualizer::Show(const IPrice* price, bool canBuy) {
  const auto* currencyPrice = dynamic_cast<const CurrencyPrice*>(price);
  // A direct call with null or another kind of price changes nothing.
  if (currencyPrice == nullptr) return;
  if (text_) {
    // The count is converted as it is, with no format string as in CurrencyPriceVisualizer.
    text_->text = std::to_string(currencyPrice->count);
    text_->color = canBuy ? canBuyColor_ : cannotBuyColor_;
  }
  // The icon changes only when the price names a currency.
  if (icon_ && currencyPrice->currency) icon_->sprite = currencyPrice->currency->shopIcon;
}

}  // namespace flockguard
