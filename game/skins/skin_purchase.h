#pragma once

namespace flockguard {

// What the skins screen does with a skin slot: choose it when it is open, buy it when it is not.
class SkinPurchase {
 public:
  SkinPurchase() = delete;

  // Selects an opened slot; a slot not opened, or beyond the slots, is left as it is.
  static bool TrySelect(int index);
  // Opened slots are only selected. Otherwise, when the slot's conditions hold and the price of
  // its skin in the selected theme can be paid: pays, opens and selects it in one store
  // transaction, so a kill keeps all three or none. A skin without a price is not for sale.
  static bool TryBuy(int index);
};

}  // namespace flockguard
