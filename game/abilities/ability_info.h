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

// One ability's settings: its kind, its button's look and its charge. Designer-made.
class AbilityInfo final : public engine::Asset {
  FG_REFLECTED(AbilityInfo, engine::Asset)

 public:
  flockguard::AbilityType AbilityType = AbilityType::Move;
  std::string AbilityName;
  std::string AbilityDescription;
  std::shared_ptr<engine::Sprite> AbilityIcon;
  engine::Color AbilityBGColor{1, 0, 0, 1};
  float AbilityCharge = 10;
  float ChargeDecreasePerSecond = 2;
  float ChargeIncreasePerSecond = 1;
  bool UseWhenFull = false;
};

}  // namespace flockguard
