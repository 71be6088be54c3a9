/*
 * Hands the other collider of an ended contact to the condition check; if that reference yields
 * null, nothing fires.
 */
#include "game/triggers/collision_exit_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CollisionExitTrigger) {}

void CollisionExitTrigger::OnCollisionExit(const engine::Collision& collision) {
  if (engine::Collider* other = collision.collider.get()) Process(*other);
}

}  // namespace flockguard
