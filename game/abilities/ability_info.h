#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/reflect/asset.h"
#include "game/abilities/ability_type.h"

namespace engine {
class Sprite;
}

namespace flockguard {

class ShopItem;

// One ability's settings: its kind, its button's look and its charge. Designer-made.
class AbilityInfo final : public engine::Asset {
  FG_REFLECTED(AbilityInfo, engine::Asset)

 public:
  flockguard::AbilityType abilityType = AbilityType::Move;
  std::string abilityName;
  std::string abilityDescription;
  std::shared_ptr<engine::Sprite> abilityIcon;
  engine::Color abilityBgColor{1, 0, 0, 1};
  float abilityCharge = 10;
  float chargeDecreasePerSecond = 2;
  float chargeIncreasePerSecond = 1;
  bool useWhenFull = false;
  // The shop's upgrades of the refill rate (steps of AbilityChargeUpgrade); none keeps the rate.
  std::shared_ptr<ShopItem> chargeUpgrades;
};

}  // namespace flockguard
