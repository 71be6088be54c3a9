/*
 * Queries the physics world for an oriented box on each fixed step and passes what it finds to
 * Process. With no current world the step is skipped.
 */
#include "game/triggers/box_trigger.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(BoxTrigger) {
  type.Field("_size", &BoxTrigger::size);
}

void BoxTrigger::FixedUpdate() {
  if (!engine::PhysicsWorld::HasCurrent()) return;
  // Held by handle: an action may destroy what the box found.
  std::vector<engine::Ref<engine::Collider>> found;
  for (engine::Collider* collider : engine::PhysicsWorld::Current().OverlapBox(
           transform().position(), size * 0.5f, transform().rotation()))
    found.emplace_back(collider);
  for (const engine::Ref<engine::Collider>& entry : found) {
    engine::Collider* collider = entry.get();
    // The handle is read just before use, so a collider destroyed by an earlier action in this
    // loop is skipped.
    if (collider != nullptr && &collider->gameObject() != &gameObject()) Process(*collider);
  }
}

}  // namespace flockguard
