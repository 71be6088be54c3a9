#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_mask.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace flockguard {

// A heavy weight that hangs until released, then smashes once where it lands: destroyables in
// range are destroyed, loose bodies are thrown.
class Smasher final : public engine::Behaviour {
  FG_REFLECTED(Smasher, engine::Behaviour)

 public:
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // For wiring: release the weight, or catch it again.
  void TurnOnGravity();
  void TurnOffGravity();
  void Smash();

  float smashRange = 5;
  float smashForce = 50;
  engine::CollisionMask smashLayer;
  engine::Ref<engine::ParticleSystem> effect;
  engine::Ref<engine::Rigidbody> rb;
  bool isSmashed = false;
  // Raised when it smashes, for its sound and the player's hand to feel it.
  engine::CallbackList onSmash;

 private:
  void SetKinematic(bool kinematic);
};

}  // namespace flockguard
