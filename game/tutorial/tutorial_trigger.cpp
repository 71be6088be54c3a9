/*
 * Turns the object's collider into an invisible trigger volume and passes entries and exits on to
 * the wired callback lists. Both physics callbacks go through Fire, which can drop colliders
 * without a player unit. With destroyOnTrigger, one event in total gets through, be it an entry or
 * an exit.
 */
#include "game/tutorial/tutorial_trigger.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "game/units/unit.h"

namespace flockguard {

FG_DEFINE_TYPE(TutorialTrigger) {
  type.Field("onlyPlayerUnits", &TutorialTrigger::onlyPlayerUnits)
      .Field("destroyOnTrigger", &TutorialTrigger::destroyOnTrigger)
      .Field("onTriggerEnter", &TutorialTrigger::onTriggerEnter)
      .Field("onTriggerExit", &TutorialTrigger::onTriggerExit)
      .Field("trigger", &TutorialTrigger::trigger);
}

void TutorialTrigger::Awake() {
  trigger = GetComponent<engine::Collider>();
  if (engine::Collider* volume = trigger.get()) {
    volume->set_isTrigger(true);
  } else {
    engine::Log::Error("TutorialTrigger '{}' has no collider; no unit can enter it", name());
  }
  if (auto* look = GetComponent<engine::Renderer>()) look->set_enabled(false);
}

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
  Fire(other, onTriggerEnter);
}

void TutorialTrigger::OnTriggerExit(engine::Collider& other) {
  Fire(other, onTriggerExit);
}

void TutorialTrigger::Fire(const engine::Collider& other, const engine::CallbackList& event) {
  if (fired_) return;
  if (onlyPlayerUnits) {
    const Unit* unit = other.GetComponent<Unit>();
    if (unit == nullptr || !unit->IsPlayerUnit()) return;
  }
  // Set before Invoke, so a listener that causes another crossing cannot fire the trigger again.
  // Without destroyOnTrigger it stays false, and later crossings fire too.
  fired_ = destroyOnTrigger;
  event.Invoke();
  if (destroyOnTrigger) engine::Destroy(&gameObject());
}

}  // namespace flockguard
