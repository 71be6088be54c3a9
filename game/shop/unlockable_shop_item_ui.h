#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace flockguard {
class IProduct;
class ShopItem;
}  // namespace flockguard

namespace flockguard::shop {

// The base of a card that shows an unlockable item: it takes the item's product at its first
// frame, and when enabled tells the concrete card whether the item is unlocked. The hooks do
// nothing here.
class UnlockableShopItemUI : public engine::Behaviour {
  FG_REFLECTED(UnlockableShopItemUI, engine::Behaviour)

 public:
  void OnEnable() override;
  void Start() override;

  std::shared_ptr<ShopItem> attachedItem;

 protected:
  virtual void OnUnlockedEnable() {}
  virtual void OnLocked() {}
  // Null before the first frame.
  IProduct* Product() const { return product_; }

 private:
  IProduct* product_ = nullptr;
};

}  // namespace flockguard::shop
