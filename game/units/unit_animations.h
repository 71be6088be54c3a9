#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace flockguard {

// Drives a unit's animation controller through the parameter names its controllers share.
class UnitAnimations final : public engine::Behaviour {
  FG_REFLECTED(UnitAnimations, engine::Behaviour)

 public:
  static constexpr std::string_view attackKey = "attack";
  static constexpr std::string_view deathKey = "death";
  static constexpr std::string_view winKey = "win";
  static constexpr std::string_view fallingKey = "isFalling";

  // Without an animator set in the content, the first one on the object or its children.
  void Awake() override;

  void SetAttack();
  void SetDeath();
  void SetWin();
  void SetFalling(bool state);

  engine::Ref<engine::Animator> animator;
};

}  // namespace flockguard
