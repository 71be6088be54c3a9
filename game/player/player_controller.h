#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}

namespace flockguard {

class JoystickInputProvider;
class RepulsionDamagableEffect;

// Walks the player's body where the joystick points: the stick's x along the world's x, its y
// along z, at `speed` metres a second, turned to face the way it walks. A knock-back on the body
// (a RepulsionDamagableEffect with SetsVelocity off) adds to the walk; the vertical velocity is
// left to gravity. It stands still while play has not
// started or is over.
class PlayerController final : public engine::Behaviour {
  FG_REFLECTED(PlayerController, engine::Behaviour)

 public:
  void Awake() override;
  void FixedUpdate() override;

  engine::Ref<JoystickInputProvider> input;
  float speed = 4;

 private:
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<RepulsionDamagableEffect> knockBack_;
};

}  // namespace flockguard
