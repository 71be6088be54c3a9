#pragma once

#include "engine/reflect/type_info.h"
#include "game/meta/i_price.h"
#include "game/meta/product_base.h"
#include "game/upgrades/upgrade.h"

namespace flockguard {

// One step of an upgrade chain for sale: the step's record for a price. It starts without a
// price, which the designer must set: content without one is refused when it is read.
class UpgradableProduct final : public ProductBase<Upgrade, IPrice> {
  FG_RECORD(UpgradableProduct)

  // A step without a price is not for sale.
  bool CanBuy() const override { return Price() != nullptr && ProductBase::CanBuy(); }
};

}  // namespace flockguard
