#pragma once

#include "engine/core/behaviour.h"
#include "game/combat/damageable_team.h"

namespace flockguard {

// Hurts the damageable it touches or that enters its volume, pushing it away from itself; one
// that stands exactly on it is pushed along the collider's forward.
class DamageCollider final : public engine::Behaviour {
  FG_REFLECTED(DamageCollider, engine::Behaviour)

 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Hit(engine::GameObject& other);

  DamageableTeam attachedTeam = DamageableTeam::Enemy;
  int damageCount = 1;
  float force = 1;
};

}  // namespace flockguard
