/*
 * Exposes the two callback lists to reflection under the names OnOpen and OnClose.
 */
#include "game/ui/popup_background_events.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PopupBackgroundEvents) {
  type.Field("OnOpen", &PopupBackgroundEvents::onOpen)
      .Field("OnClose", &PopupBackgroundEvents::onClose);
}

}  // namespace flockguard
