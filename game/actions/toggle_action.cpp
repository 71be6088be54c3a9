/*
 * Alternates between two actions by flipping a flag on each fire.
 */
#include "game/actions/toggle_action.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(ToggleAction) {
  type.Field("_enabledAction", &ToggleAction::enabledAction)
      .Field("_disabledAction", &ToggleAction::disabledAction);
}

void ToggleAction::Fire() {
  const bool wasToggled = isToggled_;
  // Flipped before the inner fire, so an action that fires this one again gets the other side.
  isToggled_ = !isToggled_;
  FireInner(wasToggled ? disabledAction : enabledAction);
}

}  // namespace flockguard
