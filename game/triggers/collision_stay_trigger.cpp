/*
 * Runs the condition check again for each continuing contact reported, and skips a report that has
 * no collider.
 */
#include "game/triggers/collision_stay_trigger.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CollisionStayTrigger) {}

void CollisionStayTrigger::OnCollisionStay(const engine::Collision& collision) {
  if (engine::Collider* other = collision.collider.get()) Process(*other);
}

}  // namespace flockguard
