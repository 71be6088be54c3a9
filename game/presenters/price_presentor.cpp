/*
 * Hands a price to its visualizers through ShowOnEach, with `canBuy` given by the caller or asked
 * of the price.
 */
#include "game/presenters/price_presentor.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/i_price.h"

namespace flockguard {

FG_DEFINE_TYPE(PricePresentor) {
  type.Field("_prices", &PricePresentor::prices_);
}

void PricePresentor::UpdateView(const IPrice* price) {
  // Null counts as not payable; testing it first keeps IsCanBuy from being called on it.
  UpdateView(price, price != nullptr && price->IsCanBuy());
}

void PricePresentor::UpdateView(const IPrice* price, bool canBuy) {
  PriceVisualizerBase::ShowOnEach(prices_, price, canBuy);
}

}  // namespace flockguard
