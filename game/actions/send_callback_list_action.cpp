/*
 * Makes the callback list reachable by reflection as `_onFire`; the firing itself is inline in the
 * class.
 */
#include "game/actions/send_callback_list_action.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SendCallbackListAction) {
  type.Field("_onFire", &SendCallbackListAction::onFire);
}

}  // namespace flockguard
