#pragma once

#include <optional>

#include "game/meta/currency.h"

namespace flockguard {

// A currency counted in memory for as long as its asset is loaded, from `startCount`; never
// stored, and free to go below 0.
class RuntimeCurrency final : public Currency {
  FG_REFLECTED(RuntimeCurrency, Currency)

 public:
  int Count() const override;
  void SetCount(int value) override;

 private:
  mutable std::optional<int> count_;
};

}  // namespace flockguard
