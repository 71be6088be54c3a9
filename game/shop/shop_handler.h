#pragma once

namespace flockguard {

class ShopItem;

// A purchase as the shop makes it: a bought item is felt and heard ("Upgrade_Successful"); one
// that could not be bought does neither.
class ShopHandler {
 public:
  ShopHandler() = delete;

  static bool TryBuy(ShopItem& item);
};

}  // namespace flockguard
