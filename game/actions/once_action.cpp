/*
 * Lets one fire through and drops the later ones.
 */
#include "game/actions/once_action.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(OnceAction) {
  type.Field("_action", &OnceAction::action);
}

void OnceAction::Fire() {
  if (isUsed_) return;
  // Set before the inner fire, so a chain leading back here cannot fire it twice.
  isUsed_ = true;
  FireInner(action);
}

}  // namespace flockguard
