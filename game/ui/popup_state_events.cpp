/*
 * Exposes the two callback lists to reflection as Opened and Closed.
 */
#include "game/ui/popup_state_events.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PopupStateEvents) {
  type.Field("Opened", &PopupStateEvents::opened).Field("Closed", &PopupStateEvents::closed);
}

}  // namespace flockguard
