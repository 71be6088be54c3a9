/*
 * Writes a price's count through the text format, colours the text by `canBuy` and takes the icon
 * from the price's currency.
 */
#include "game/presenters/currency_price_visualizer.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyPriceVisualizer) {
  type.Field("_text", &CurrencyPriceVisualizer::text_)
      .Field("_textFormat", &CurrencyPriceVisualizer::textFormat_)
      .Field("_icon", &CurrencyPriceVisualizer::icon_)
      .Field("_canBuyColor", &CurrencyPriceVisualizer::canBuyColor_)
      .Field("_cannotBuyColor", &CurrencyPriceVisualizer::cannotBuyColor_);
}

void CurrencyPriceVisualizer::Show(const CurrencyPrice& price, bool canBuy) {
  // Text and icon are each optional, so a visualizer may carry just one of them.
  if (text_) {
    text_->text = NumericFormat::Composite(textFormat_, price.count);
    text_->color = canBuy ? canBuyColor_ : cannotBuyColor_;
  }
  // A price without a currency leaves the icon with the sprite it had.
  if (icon_ && price.currency) icon_->sprite = price.currency->shopIcon;
}

}  // namespace flockguard
