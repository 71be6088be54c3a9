/*
 * Passes a price and its owner's word on whether it can be paid to ShowOnEach.
 */
#include "game/presenters/price_ui.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PriceUI) {
  type.Field("_prices", &PriceUI::prices_);
}

void PriceUI::SetPrice(const IPrice* price, bool canBuy) {
  PriceVisualizerBase::ShowOnEach(prices_, price, canBuy);
}

}  // namespace flockguard
