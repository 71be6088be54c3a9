#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace flockguard {

// The gun model's animation: firing while the primary pointer is down, idle once it is up.
class LaserGunScript final : public engine::Behaviour {
  FG_REFLECTED(LaserGunScript, engine::Behaviour)

 public:
  void Update() override;

  engine::Ref<engine::Animator> anim;
};

}  // namespace flockguard
