#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace flockguard::shop {

class ShopItemUI;

// The step an upgradable shop card has reached, as "LEVEL 2/4" (`format` takes the step from 1
// and the number of steps), kept up to date every frame.
class UpgradeStepText final : public engine::Behaviour {
  FG_REFLECTED(UpgradeStepText, engine::Behaviour)

 public:
  void Update() override;

  engine::Ref<ShopItemUI> card;
  engine::Ref<engine::Text> text;
  std::string format = "LEVEL {0}/{1}";
};

}  // namespace flockguard::shop
