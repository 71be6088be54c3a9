#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/framework/dispose_container.h"
#include "game/upgrades/i_upgrade_holder.h"
#include "game/upgrades/upgrade.h"

namespace flockguard {

// Another holder's chain seen as records of type T: game code reads its own record type (a
// damage, a rate) from any holder. The index and the notification are the holder's; the
// container only relays them typed. It lives no longer than its holder.
template <typename T>
class UpgradeContainer final : public IUpgradeHolder {
  static_assert(std::is_base_of_v<Upgrade, T>);

 public:
  // Throws std::bad_cast when a step of the holder is not a T.
  explicit UpgradeContainer(IUpgradeHolder& holder) : holder_(holder) {
    for (Upgrade* record : holder.Upgrades())
      typedUpgrades_.push_back(record != nullptr ? &dynamic_cast<T&>(*record) : nullptr);
    relay_ = holder.Upgraded().Add([this](Upgrade& record) {
      if (T* typed = dynamic_cast<T*>(&record)) typedUpgraded_.Invoke(*typed);
    });
  }
  ~UpgradeContainer() override { relay_.Invoke(); }
  UpgradeContainer(const UpgradeContainer&) = delete;
  UpgradeContainer& operator=(const UpgradeContainer&) = delete;

  std::vector<Upgrade*> Upgrades() const override { return holder_.Upgrades(); }
  // The container's own flag: the holder's index follows the holder's.
  bool IsLoopedUpgrades() const override { return isLoopedUpgrades_; }
  void SetIsLoopedUpgrades(bool isLooped) override { isLoopedUpgrades_ = isLooped; }
  int CurrentUpgradeIndex() const override { return holder_.CurrentUpgradeIndex(); }
  void SetCurrentUpgradeIndex(int value) override { holder_.SetCurrentUpgradeIndex(value); }
  Upgrade* CurrentUpgrade() const override { return holder_.CurrentUpgrade(); }
  Notification<Upgrade&>& Upgraded() override { return holder_.Upgraded(); }

  // The records as the holder had them when the container was made.
  const std::vector<T*>& TypedUpgrades() const { return typedUpgrades_; }
  // Null when the holder's current record is not a T.
  T* TypedCurrentUpgrade() const { return dynamic_cast<T*>(holder_.CurrentUpgrade()); }
  // Raised after the holder's Upgraded, for records that are a T.
  Notification<T&>& TypedUpgraded() { return typedUpgraded_; }

 private:
  IUpgradeHolder& holder_;
  std::vector<T*> typedUpgrades_;
  bool isLoopedUpgrades_ = false;
  Notification<T&> typedUpgraded_;
  DisposeContainer relay_;
};

}  // namespace flockguard
