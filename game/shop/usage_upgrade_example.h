#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/framework/dispose_container.h"
#include "game/upgrades/upgrade_container.h"
#include "game/upgrades/upgrade_example.h"

namespace flockguard {

class MonoUpgrades;
class ShopItem;

// How game code reads an upgrade chain: the damage of the example chain from the MonoUpgrades
// beside it and from a shop item, each logged at the first frame and at every step while the
// component is enabled.
class UsageUpgradeExample final : public engine::Behaviour {
  FG_REFLECTED(UsageUpgradeExample, engine::Behaviour)

 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpgradeMono();
  void UpgradeScriptable();
  void BuyScriptableUpgrade();

  std::shared_ptr<ShopItem> scriptableUpgrades;

 private:
  static void LogMono(const UpgradeExample& record);
  static void LogScriptable(const UpgradeExample& record);

  // Declared after the item they look into, so that they go first.
  engine::Ref<MonoUpgrades> mono_;
  std::unique_ptr<UpgradeContainer<UpgradeExample>> monoUpgrades_;
  std::unique_ptr<UpgradeContainer<UpgradeExample>> scriptableContainer_;
  DisposeContainer monoListening_;
  DisposeContainer scriptableListening_;
};

}  // namespace flockguard
