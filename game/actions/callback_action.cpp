/*
 * Forwards a fire to the stored function, and does nothing while that function is empty.
 */
#include "game/actions/callback_action.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(CallbackAction) {}

void CallbackAction::Fire() {
  if (callback_) callback_();
}

}  // namespace flockguard
