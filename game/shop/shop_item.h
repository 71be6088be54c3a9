#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "game/meta/i_product.h"
#include "game/meta/product.h"
#include "game/unlocks/i_selected.h"
#include "game/unlocks/i_unlockable.h"
#include "game/upgrades/i_upgrade_holder.h"
#include "game/upgrades/upgradable_product.h"
#include "game/upgrades/upgrade_container.h"

namespace flockguard {

class UnlockableItem;

// One entry of the shop, a designer-made asset. It sells its Product as often as the price
// allows; or, multiply, its Products one after the other; or, upgradable, the steps of an
// upgrade chain. An unlockable item sells nothing until it is unlocked. What it stores, under
// its file name: "Unlocks." + name (the unlock flags), "shop." + name + ".Upgrades" (the step
// reached) and "shop." + name + ".m" (the place in the sequence).
class ShopItem final : public engine::Asset,
                       public IProduct,
                       public IUnlockable,
                       public IUpgradeHolder {
  FG_REFLECTED(ShopItem, engine::Asset)

 public:
  ShopItem();
  ~ShopItem() override;

  // The asset's file name without its extension.
  std::string Name() const;

  // Product's, whatever the mode.
  IReward* Reward() const override { return product.Reward(); }
  IPrice* Price() const override { return product.Price(); }
  bool CanBuy() const override;
  // The price paid and what it bought (a step, a place in the sequence) reach the store in one
  // write, so a kill keeps both or neither.
  bool TryBuy() override;

  int MultiplyProductIndex() const;
  // Kept within [0, number of products]: a finite sequence reaches its end and is sold out; an
  // endless one stays on its last product.
  void SetMultiplyProductIndex(int value);
  // Null without products.
  IProduct* GetCurrentMultiplyProduct() const;
  bool IsReachMultiplyLimit() const;

  // The product of the step reached; null without steps.
  IProduct* GetProduct() const;
  // What the next purchase buys: the next step, the current product of the sequence, or Product;
  // null when nothing is left (the last step reached, a finite sequence sold out).
  IProduct* NextProduct() const;
  std::vector<Upgrade*> Upgrades() const override;
  bool IsLoopedUpgrades() const override { return isLoopedUpgrades; }
  void SetIsLoopedUpgrades(bool isLooped) override { isLoopedUpgrades = isLooped; }
  int CurrentUpgradeIndex() const override;
  void SetCurrentUpgradeIndex(int value) override;
  Upgrade* CurrentUpgrade() const override;
  Notification<Upgrade&>& Upgraded() override { return upgraded_; }
  // The steps seen as records of type T; throws std::bad_cast when a step is of another type.
  template <typename T>
  std::unique_ptr<UpgradeContainer<T>> GetContainer() {
    return std::make_unique<UpgradeContainer<T>>(*this);
  }

  std::string SavingKey() const { return "Unlocks." + Name(); }
  // Made at first use, with Product's reward as the unlock reward.
  UnlockableItem& GetUnlockableItem() const;
  const UnlockConditionList* UnlockConditions() const override { return &unlockConditions; }
  bool IsUnlockFromStart() const override { return isUnlockFromStart_; }
  void SetIsUnlockFromStart(bool value) override;
  bool IsEarnedFromStart() const override { return isEarnedFromStart_; }
  void SetIsEarnedFromStart(bool value) override;
  bool TryUnlock() override;
  void ForceUnlock() override;
  // Always true for an item that is not unlockable.
  bool IsUnlocked() override;
  bool TryEarnReward() override;
  void ForceEarnReward() override;
  // Always false for an item that is not unlockable.
  bool IsEarnedReward() override;

  bool isMultiply = false;
  bool isInfinityBuy = false;
  std::vector<Product> products;
  Product product;
  std::unique_ptr<ISelected> selected;
  bool isUnlockable = false;
  UnlockConditionList unlockConditions;
  bool isUpgradable = false;
  bool isLoopedUpgrades = false;
  std::vector<UpgradableProduct> upgrades;

 private:
  std::string UpgradesKey() const { return "shop." + Name() + ".Upgrades"; }
  std::string MultiplyKey() const { return "shop." + Name() + ".m"; }
  bool IsLocked() const;
  bool IsLastStep() const;
  // The step at `index` within the chain; null without steps.
  UpgradableProduct* StepAt(int index) const;

  bool isUnlockFromStart_ = false;
  bool isEarnedFromStart_ = false;
  mutable std::unique_ptr<UnlockableItem> unlockableItem_;
  Notification<Upgrade&> upgraded_;
};

}  // namespace flockguard
