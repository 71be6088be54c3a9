/*
 * Looks up the watched collider on first use and keeps it, so waking, enabling and disabling share
 * one lookup.
 */
#include "game/triggers/collider_trigger_trigger.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ColliderTriggerTrigger) {
  type.Field("_collider", &ColliderTriggerTrigger::collider_);
}

engine::Collider* ColliderTriggerTrigger::TriggerCollider() {
  if (!collider_) {
    collider_ = GetComponent<engine::Collider>();
    if (!collider_) {
      engine::Log::Warning("{} on '{}': no collider to watch", GetType().name(),
                           gameObject().name());
      return nullptr;
    }
    // Reached only for a collider found on the trigger's own object; one set in `_collider` keeps
    // the trigger setting it came with.
    collider_->set_isTrigger(true);
  }
  return collider_.get();
}

void ColliderTriggerTrigger::Enable() {
  if (engine::Collider* collider = TriggerCollider()) collider->set_enabled(true);
}

void ColliderTriggerTrigger::Disable() {
  if (engine::Collider* collider = TriggerCollider()) collider->set_enabled(false);
}

}  // namespace flockguard
