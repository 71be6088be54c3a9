#pragma once

#include <signal.h>
#include <unistd.h>

#include <memory>

#include "game/meta/currency_price.h"
#include "game/meta/i_price.h"

namespace flockguard::test {

// A coin price whose payment is the last thing the process does: what reaches the file then is
// what a kill between the payment and the rest of a purchase leaves.
class KilledAfterPaying final : public IPrice {
  FG_REFLECTED(KilledAfterPaying, IPrice)

 public:
  bool IsCanBuy() const override { return price->IsCanBuy(); }
  void Buy() override {
    price->Buy();
    kill(getpid(), SIGKILL);
  }
  std::unique_ptr<CurrencyPrice> price;
};

}  // namespace flockguard::test
