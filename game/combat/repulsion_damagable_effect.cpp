/*
 * Collects pushes from hits into currentPunchForce_, which FixedUpdate shrinks and, if
 * setsVelocity is on, writes to the body.
 */
#include "game/combat/repulsion_damagable_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RepulsionDamagableEffect) {
  type.Field("SetsVelocity", &RepulsionDamagableEffect::setsVelocity);
}

void RepulsionDamagableEffect::Awake() {
  rb_ = gameObject().GetComponent<engine::Rigidbody>();
}

void RepulsionDamagableEffect::FixedUpdate() {
  // Without a body nothing fades either.
  if (!rb_) return;
  // F - normalised(F) x |F| x step, written so that no push left gives no division.
  currentPunchForce_ = currentPunchForce_ * (1 - engine::Time::fixedDeltaTime());
  if (!setsVelocity) return;
  // Replaces the level velocity outright; with a step of 0.02, a push of 10 is written as 9.8,
  // then about 9.6.
  rb_->set_velocity({currentPunchForce_.x, rb_->velocity().y, currentPunchForce_.z});
}

void RepulsionDamagableEffect::TakeDamage(int, DamageableTeam,
                                          const DamageParameters& damageParameters) {
  if (const RepulsionParameter* push = RepulsionParameter::FirstOf(damageParameters))
    AddPunchForce(push->Direction() * push->Power());
}

void RepulsionDamagableEffect::AddPunchForce(const engine::Vector3& power) {
  // Pushes add up, so two hits in quick succession knock back harder than one.
  currentPunchForce_ = currentPunchForce_ + engine::Vector3{power.x, 0, power.z};
}

}  // namespace flockguard
