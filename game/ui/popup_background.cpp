/*
 * Relays a background's opening and closing to wired callback lists. Closing does not destroy the
 * object: Remove has to be called for that.
 */
#include "game/ui/popup_background.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace flockguard {

FG_DEFINE_TYPE(PopupBackground) {
  type.Field("Button", &PopupBackground::button)
      .Field("Callbacks", &PopupBackground::callbacks)
      .Method("Remove", &PopupBackground::Remove);
}

void PopupBackground::OnOpen() {
  callbacks.onOpen.Invoke();
}

void PopupBackground::OnClose() {
  callbacks.onClose.Invoke();
}

void PopupBackground::Remove() {
  engine::Destroy(&gameObject());
}

engine::CanvasGroup* PopupBackground::CanvasGroup() {
  // The flag also remembers a search that found nothing, so a missing group is not searched for
  // again.
  if (!canvasGroupLookedUp_) {
    canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
    canvasGroupLookedUp_ = true;
  }
  return canvasGroup_.get();
}

}  // namespace flockguard
