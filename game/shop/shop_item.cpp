/*
 * Sells a shop item in one of three ways and saves how far it has come. NextProduct picks what is
 * on sale: the step after the current one, the product at the saved multiply index, or the single
 * product. TryBuy buys it, then moves the saved index if the item has one. Unlocking and earning
 * go through an UnlockableItem made on first use, and a locked item sells nothing.
 */
#include "game/shop/shop_item.h"

#include <algorithm>
#include <filesystem>

#include "engine/reflect/type_builder.h"
#include "game/persistence/save_system.h"
#include "game/unlocks/unlockable_item.h"
#include "game/upgrades/upgrade_index.h"

namespace flockguard {
namespace {

// Why content cannot hold the item, or empty.
std::string ShopItemProblem(const ShopItem& item) {
  // The upgradable case comes first, as in NextProduct and TryBuy: an item with both flags counts
  // as upgradable, and its products are not checked.
  if (item.isUpgradable) {
    const std::string chain =
        UpgradeIndex::ChainProblem(static_cast<int>(item.upgrades.size()), item.isLoopedUpgrades);
    if (!chain.empty()) return chain + ": add steps to \"Upgrades\"";
  } else if (item.isMultiply && item.products.empty()) {
    return "a multiply item needs at least one product in \"Products\"";
  }
  if (item.isUnlockable && item.product.Reward() == nullptr)
    return "an unlockable item pays its unlock with its \"Product\"'s reward: set one";
  return {};
}

}  // namespace

FG_DEFINE_TYPE(ShopItem) {
  type.Field("IsMultiply", &ShopItem::isMultiply)
      .Field("IsInfinityBuy", &ShopItem::isInfinityBuy)
      .Field("Products", &ShopItem::products)
      .Field("Product", &ShopItem::product)
      .Field("Selected", &ShopItem::selected)
      .Field("IsUnlockable", &ShopItem::isUnlockable)
      .Field("UnlockConditions", &ShopItem::unlockConditions)
      .Field("_isUnlockFromStart", &ShopItem::isUnlockFromStart_)
      .Field("_isEarnedFromStart", &ShopItem::isEarnedFromStart_)
      .Field("IsUpgradable", &ShopItem::isUpgradable)
      .Field("IsLoopedUpgrades", &ShopItem::isLoopedUpgrades)
      .Field("Upgrades", &ShopItem::upgrades)
      .Check(&ShopItemProblem);
}

ShopItem::ShopItem() = default;
// Defined where UnlockableItem is a complete type, which the unique_ptr that owns one needs to
// delete it.
ShopItem::~ShopItem() = default;

std::string ShopItem::Name() const {
  return std::filesystem::path(path()).stem().string();
}

bool ShopItem::CanBuy() const {
  const IProduct* next = IsLocked() ? nullptr : NextProduct();
  return next != nullptr && next->CanBuy();
}

bool ShopItem::TryBuy() {
  if (!CanBuy()) return false;
  // Groups what the purchase saves with the moved index, so that a kill between them cannot keep
  // one without the other. Listeners of upgraded_ run while it is still open.
  SaveSystem::Transaction together;
  if (!NextProduct()->TryBuy()) return false;
  if (isUpgradable) {
    SetCurrentUpgradeIndex(CurrentUpgradeIndex() + 1);
  } else if (isMultiply) {
    SetMultiplyProductIndex(MultiplyProductIndex() + 1);
  }
  return true;
}

IProduct* ShopItem::NextProduct() const {
  // Step 0 is the starting step and is not sold. With 3 steps, index 0 puts step 1 on sale, and at
  // index 2 nothing is left.
  if (isUpgradable) return IsLastStep() ? nullptr : StepAt(CurrentUpgradeIndex() + 1);
  if (isMultiply) return IsReachMultiplyLimit() ? nullptr : GetCurrentMultiplyProduct();
  // The item is what sells it; a const item still hands out its product to be bought.
  return const_cast<Product*>(&product);
}

int ShopItem::MultiplyProductIndex() const {
  return SaveSystem::Load(MultiplyKey(), 0);
}

void ShopItem::SetMultiplyProductIndex(int value) {
  const int count = static_cast<int>(products.size());
  // With 3 products the index may reach 3, one past the last, which means sold out; with
  // isInfinityBuy it stops at 2 and the last product stays on sale. The max keeps clamp's upper
  // bound from dropping below 0 for an empty list.
  const int end = isInfinityBuy ? std::max(0, count - 1) : count;
  SaveSystem::Save(MultiplyKey(), std::clamp(value, 0, end));
}

IProduct* ShopItem::GetCurrentMultiplyProduct() const {
  if (products.empty()) return nullptr;
  const int last = static_cast<int>(products.size()) - 1;
  const int index = std::clamp(MultiplyProductIndex(), 0, last);
  return const_cast<Product*>(&products[static_cast<std::size_t>(index)]);
}

bool ShopItem::IsReachMultiplyLimit() const {
  return !isInfinityBuy && MultiplyProductIndex() >= static_cast<int>(products.size());
}

// Gives the step reached now, not the one on sale; null without upgrades.
IProduct* ShopItem::GetProduct() const {
  return StepAt(CurrentUpgradeIndex());
}

std::vector<Upgrade*> ShopItem::Upgrades() const {
  std::vector<Upgrade*> records;
  for (const UpgradableProduct& step : upgrades)
    records.push_back(step.Reward());
  return records;
}

int ShopItem::CurrentUpgradeIndex() const {
  return SaveSystem::Load(UpgradesKey(), 0);
}

void ShopItem::SetCurrentUpgradeIndex(int value) {
  const int index = UpgradeIndex::Bound(value, static_cast<int>(upgrades.size()), isLoopedUpgrades);
  SaveSystem::Save(UpgradesKey(), index);
  // The upgrade is found from the index just saved, so listeners get the step that Bound settled
  // on, not the raw value.
  if (Upgrade* current = CurrentUpgrade()) upgraded_.Invoke(*current);
}

Upgrade* ShopItem::CurrentUpgrade() const {
  const UpgradableProduct* step = StepAt(CurrentUpgradeIndex());
  return step != nullptr ? step->Reward() : nullptr;
}

// Built once and then kept. It is given the address of unlockConditions, and its callback keeps a
// raw pointer to the product's reward, so both must stay in place as long as it is used.
UnlockableItem& ShopItem::GetUnlockableItem() const {
  if (!unlockableItem_) {
    IReward* reward = product.Reward();
    unlockableItem_ = std::make_unique<UnlockableItem>(
        SavingKey(), &unlockConditions, isUnlockFromStart_, isEarnedFromStart_, [reward] {
          if (reward != nullptr) reward->TakeReward();
        });
  }
  return *unlockableItem_;
}

void ShopItem::SetIsUnlockFromStart(bool value) {
  // Set before the call below, so that an UnlockableItem built by that call already starts with
  // the new value; one built earlier learns it through its setter.
  isUnlockFromStart_ = value;
  GetUnlockableItem().SetIsUnlockFromStart(value);
}

void ShopItem::SetIsEarnedFromStart(bool value) {
  isEarnedFromStart_ = value;
  GetUnlockableItem().SetIsEarnedFromStart(value);
}

bool ShopItem::TryUnlock() {
  return GetUnlockableItem().TryUnlock();
}

void ShopItem::ForceUnlock() {
  GetUnlockableItem().ForceUnlock();
}

// An item that is not unlockable counts as unlocked, yet IsEarnedReward is false for it.
bool ShopItem::IsUnlocked() {
  return !isUnlockable || GetUnlockableItem().IsUnlocked();
}

bool ShopItem::TryEarnReward() {
  return GetUnlockableItem().TryEarnReward();
}

void ShopItem::ForceEarnReward() {
  GetUnlockableItem().ForceEarnReward();
}

bool ShopItem::IsEarnedReward() {
  return isUnlockable && GetUnlockableItem().IsEarnedReward();
}

bool ShopItem::IsLocked() const {
  return isUnlockable && !GetUnlockableItem().IsUnlocked();
}

bool ShopItem::IsLastStep() const {
  return CurrentUpgradeIndex() + 1 >= static_cast<int>(upgrades.size());
}

// The clamp covers a saved index beyond the list: index 4 with 3 steps gives step 2.
UpgradableProduct* ShopItem::StepAt(int index) const {
  if (upgrades.empty()) return nullptr;
  const int last = static_cast<int>(upgrades.size()) - 1;
  return const_cast<UpgradableProduct*>(
      &upgrades[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

}  // namespace flockguard
