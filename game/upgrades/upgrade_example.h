#pragma once

#include "game/upgrades/upgrade.h"

namespace flockguard {

// The record of the example chain: a weapon's damage at one step.
class UpgradeExample final : public Upgrade {
  FG_REFLECTED(UpgradeExample, Upgrade)

 public:
  int damage = 0;
};

}  // namespace flockguard
