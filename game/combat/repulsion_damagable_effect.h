#pragma once

#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "game/combat/damagables_effect.h"

namespace engine {
class Rigidbody;
}

namespace flockguard {

// Knock-back: a hit's push, level part only, fades by the physics step's share every step and
// drives the body's level velocity; the vertical velocity is left to gravity. Where something
// else drives the body (the player's controller), `setsVelocity` off leaves the velocity to it,
// and it adds CurrentPunchForce.
class RepulsionDamagableEffect final : public DamagablesEffect {
  FG_REFLECTED(RepulsionDamagableEffect, DamagablesEffect)

 public:
  void Awake() override;
  void FixedUpdate() override;
  void TakeDamage(int count, DamageableTeam team,
                  const DamageParameters& damageParameters) override;
  void AddPunchForce(const engine::Vector3& power);

  const engine::Vector3& CurrentPunchForce() const { return currentPunchForce_; }

  bool setsVelocity = true;

 private:
  engine::Vector3 currentPunchForce_{0, 0, 0};
  engine::Ref<engine::Rigidbody> rb_;
};

}  // namespace flockguard
