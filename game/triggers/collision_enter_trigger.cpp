/*
 * Hands the other collider of a new contact to the condition check, and ignores a contact without
 * one.
 */
#include "game/triggers/collision_enter_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CollisionEnterTrigger) {}

void CollisionEnterTrigger::OnCollisionEnter(const engine::Collision& collision) {
  if (engine::Collider* other = collision.collider.get()) Process(*other);
}

}  // namespace flockguard
