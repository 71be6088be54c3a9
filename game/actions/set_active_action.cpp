/*
 * Sets the object to the fixed `_value` on each fire rather than flipping it, so a repeated fire
 * asks for the same state. An object unset or gone gives a warning.
 */
#include "game/actions/set_active_action.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SetActiveAction) {
  type.Field("_sceneObject", &SetActiveAction::sceneObject)
      .Field("_value", &SetActiveAction::value);
}

void SetActiveAction::Fire() {
  if (engine::GameObject* target = sceneObject.get()) {
    target->SetActive(value);
  } else {
    engine::Log::Warning("SetActiveAction on '{}': its object is not set or is gone",
                         gameObject().name());
  }
}

}  // namespace flockguard
