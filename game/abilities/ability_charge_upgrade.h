#pragma once

#include "game/upgrades/upgrade.h"

namespace flockguard {

// A step of an ability's charge upgrades: how much faster the charge refills at rest.
class AbilityChargeUpgrade final : public Upgrade {
  FG_REFLECTED(AbilityChargeUpgrade, Upgrade)

 public:
  // Times the ability's own refill rate; 1 leaves it as designed.
  float chargeIncreaseMultiplier = 1;
};

}  // namespace flockguard
