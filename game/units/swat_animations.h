#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace flockguard {

// Drives an armed guard's animation controller.
class SwatAnimations final : public engine::Behaviour {
  FG_REFLECTED(SwatAnimations, engine::Behaviour)

 public:
  static constexpr std::string_view shotKey = "shot";

  // Without an animator set in the content, the first one on the object or its children.
  void Awake() override;

  void SetShot();

  engine::Ref<engine::Animator> anim;
};

}  // namespace flockguard
