/*
 * Joins a list of prices into one, testing and paying them in list order.
 */
#include "game/meta/multiple_price.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(MultiplePrice) {
  type.Field("_prices", &MultiplePrice::prices);
}

bool MultiplePrice::IsCanBuy() const {
  // True for an empty list, and stops at the first price that cannot be paid. A null entry counts
  // as payable, in step with Buy, which skips it.
  return std::all_of(prices.begin(), prices.end(), [](const std::unique_ptr<IPrice>& price) {
    return price == nullptr || price->IsCanBuy();
  });
}

void MultiplePrice::Buy() {
  for (const std::unique_ptr<IPrice>& price : prices) {
    if (price) price->Buy();
  }
}

}  // namespace flockguard
