#pragma once

#include <memory>

#include "game/meta/i_price.h"

namespace flockguard {

class Currency;

// A count of one currency. Paying more than there is empties the currency.
class CurrencyPrice final : public IPrice {
  FG_REFLECTED(CurrencyPrice, IPrice)

 public:
  CurrencyPrice() = default;
  CurrencyPrice(std::shared_ptr<Currency> priced, int amount);

  // A price without a currency cannot be paid.
  bool IsCanBuy() const override;
  void Buy() override;

  std::shared_ptr<Currency> currency;
  int count = 0;
};

}  // namespace flockguard
