/*
 * Turns collisions and trigger entries into one hit path, Hit, which deals damage with a push
 * attached. Which teams are hurt is left to DealDamage, which compares attachedTeam with the
 * target's own.
 */
#include "game/combat/damage_collider.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/reflect/type_builder.h"
#include "game/combat/damageable.h"

namespace flockguard {

FG_DEFINE_TYPE(DamageCollider) {
  type.Field("_attachedTeam", &DamageCollider::attachedTeam)
      .Field("_damageCount", &DamageCollider::damageCount)
      .Field("_force", &DamageCollider::force);
}

void DamageCollider::OnCollisionEnter(const engine::Collision& collision) {
  if (engine::GameObject* other = collision.gameObject()) Hit(*other);
}

void DamageCollider::OnTriggerEnter(engine::Collider& other) {
  Hit(other.gameObject());
}

void DamageCollider::Hit(engine::GameObject& other) {
  // Covers both callbacks and direct callers: a disabled collider deals nothing.
  if (!isActiveAndEnabled()) return;
  auto* damageable = other.GetComponent<Damageable>();
  if (damageable == nullptr) return;
  // From the origin to a target at (3, 0, 4) this gives (0.6, 0, 0.8); the strength travels
  // separately as force.
  engine::Vector3 away =
      engine::Normalized(damageable->transform().position() - transform().position());
  if (engine::Magnitude(away) == 0) away = transform().forward();
  damageable->DealDamage(damageCount, attachedTeam,
                         {std::make_shared<RepulsionParameter>(away, force)});
}

}  // namespace flockguard
