#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/upgrades/i_upgrade_holder.h"
#include "game/upgrades/upgrade.h"
#include "game/upgrades/upgrade_container.h"

namespace flockguard {

// An upgrade chain on a scene object, its index kept for the object's life only: every load of
// the scene starts at the first step.
class MonoUpgrades final : public engine::Behaviour, public IUpgradeHolder {
  FG_REFLECTED(MonoUpgrades, engine::Behaviour)

 public:
  std::vector<Upgrade*> Upgrades() const override;
  bool IsLoopedUpgrades() const override { return isLoopedUpgrades; }
  void SetIsLoopedUpgrades(bool isLooped) override { isLoopedUpgrades = isLooped; }
  int CurrentUpgradeIndex() const override { return currentUpgradeIndex_; }
  void SetCurrentUpgradeIndex(int value) override;
  Upgrade* CurrentUpgrade() const override;
  Notification<Upgrade&>& Upgraded() override { return upgraded_; }

  // The chain seen as records of type T; throws std::bad_cast when a step is of another type.
  template <typename T>
  std::unique_ptr<UpgradeContainer<T>> GetContainer() {
    return std::make_unique<UpgradeContainer<T>>(*this);
  }

  std::vector<std::unique_ptr<Upgrade>> upgrades;
  bool isLoopedUpgrades = false;

 private:
  int currentUpgradeIndex_ = 0;
  Notification<Upgrade&> upgraded_;
};

}  // namespace flockguard
