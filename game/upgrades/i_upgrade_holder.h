#pragma once

#include <vector>

#include "game/framework/notification.h"

namespace flockguard {

class Upgrade;

// Keeps the current step of an upgrade chain. Setting the index bounds it (UpgradeIndex), keeps
// it, then raises Upgraded with the step's record, also when the index did not change.
class IUpgradeHolder {
 public:
  virtual ~IUpgradeHolder() = default;

  // The records of the steps, in order.
  virtual std::vector<Upgrade*> Upgrades() const = 0;
  virtual bool IsLoopedUpgrades() const = 0;
  virtual void SetIsLoopedUpgrades(bool isLooped) = 0;
  virtual int CurrentUpgradeIndex() const = 0;
  virtual void SetCurrentUpgradeIndex(int value) = 0;
  // Null for a chain without steps.
  virtual Upgrade* CurrentUpgrade() const = 0;
  virtual Notification<Upgrade&>& Upgraded() = 0;
};

}  // namespace flockguard
