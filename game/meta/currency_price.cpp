/*
 * Tests and takes a price in one currency through that currency's own count, read afresh at each
 * call.
 */
#include "game/meta/currency_price.h"

#include <utility>

#include "engine/reflect/type_builder.h"
#include "game/meta/count_arithmetic.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyPrice) {
  type.Field("Currency", &CurrencyPrice::currency).Field("Count", &CurrencyPrice::count);
}

CurrencyPrice::CurrencyPrice(std::shared_ptr<Currency> priced, int amount)
    : currency(std::move(priced)), count(amount) {}

bool CurrencyPrice::IsCanBuy() const {
  // The null test has to come first, as the count is read through the pointer. A count equal to
  // the price is enough: 5 pays 5.
  return currency != nullptr && currency->Count() >= count;
}

void CurrencyPrice::Buy() {
  if (currency) currency->SetCount(SubtractCounts(currency->Count(), count));
}

}  // namespace flockguard
