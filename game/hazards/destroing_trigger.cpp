/*
 * Shows or hides its own renderer at the start, then destroys the destroyables whose colliders
 * enter it.
 */
#include "game/hazards/destroing_trigger.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/units/destroyable.h"

namespace flockguard {

FG_DEFINE_TYPE(DestroingTrigger) {
  type.Field("hideByStart", &DestroingTrigger::hideByStart);
}

void DestroingTrigger::Start() {
  if (auto* look = GetComponent<engine::Renderer>()) look->set_enabled(!hideByStart);
}

void DestroingTrigger::OnTriggerEnter(engine::Collider& other) {
  // The search goes up through the parents, so a collider below the destroyable's object counts
  // too.
  if (IDestroyable* destroyable = other.GetComponentInParent<IDestroyable>())
    destroyable->WhenDestroy(DieType::Destroy);
}

}  // namespace flockguard
