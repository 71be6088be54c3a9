#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/upgrades/i_upgrade_holder.h"
#include "game/upgrades/upgrade.h"
#include "game/upgrades/upgrade_index.h"

namespace flockguard {

// A chain of records of type T held by code, its index in memory. Upgrades<T> below is the name
// to use; the members live here because a class cannot declare a member named as itself, and
// the holder's list of records is called Upgrades.
template <typename T>
class UpgradeArray : public IUpgradeHolder {
  static_assert(std::is_base_of_v<Upgrade, T>);

 public:
  // `currentUpgrade` is taken as it is: neither bounded nor announced.
  UpgradeArray(std::vector<T> upgrades, int currentUpgrade, bool isLoopedUpgrades)
      : array_(std::move(upgrades)),
        currentUpgradeIndex_(currentUpgrade),
        isLoopedUpgrades_(isLoopedUpgrades) {}

  std::vector<Upgrade*> Upgrades() const override {
    std::vector<Upgrade*> records;
    for (T& record : array_)
      records.push_back(&record);
    return records;
  }
  bool IsLoopedUpgrades() const override { return isLoopedUpgrades_; }
  void SetIsLoopedUpgrades(bool isLooped) override { isLoopedUpgrades_ = isLooped; }
  int CurrentUpgradeIndex() const override { return currentUpgradeIndex_; }
  void SetCurrentUpgradeIndex(int value) override {
    currentUpgradeIndex_ =
        UpgradeIndex::Bound(value, static_cast<int>(array_.size()), isLoopedUpgrades_);
    if (T* current = TypedCurrentUpgrade()) {
      upgraded_.Invoke(*current);
      typedUpgraded_.Invoke(*current);
    }
  }
  Upgrade* CurrentUpgrade() const override { return TypedCurrentUpgrade(); }
  Notification<Upgrade&>& Upgraded() override { return upgraded_; }

  std::vector<T>& Array() { return array_; }
  // Null while the index is outside the chain (as a constructor may leave it).
  T* TypedCurrentUpgrade() const {
    const auto index = static_cast<std::size_t>(currentUpgradeIndex_);
    return currentUpgradeIndex_ >= 0 && index < array_.size() ? &array_[index] : nullptr;
  }
  Notification<T&>& TypedUpgraded() { return typedUpgraded_; }

 private:
  // Handed out for game code to read; the holder never changes a record.
  mutable std::vector<T> array_;
  int currentUpgradeIndex_;
  bool isLoopedUpgrades_;
  Notification<Upgrade&> upgraded_;
  Notification<T&> typedUpgraded_;
};

template <typename T>
class Upgrades final : public UpgradeArray<T> {
 public:
  using UpgradeArray<T>::UpgradeArray;
};

}  // namespace flockguard
