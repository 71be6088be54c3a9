#include "game/ui/popup_background.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace flockguard {

FG_DEFINE_TYPE(PopupBackground) {
  type.Field("Button", &PopupBackground::Button)
      .Field("Callbacks", &PopupBackground::Callbacks)
      .Method("Remove", &PopupBackground::Remove);
}

void PopupBackground::OnOpen() {
  Callbacks.OnOpen.Invoke();
}

void PopupBackground::OnClose() {
  Callbacks.OnClose.Invoke();
}

void PopupBackground::Remove() {
  engine::Destroy(&gameObject());
}

engine::CanvasGroup* PopupBackground::CanvasGroup() {
  if (!canvasGroupLookedUp_) {
    canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
    canvasGroupLookedUp_ = true;
  }
  return canvasGroup_.get();
}

}  // namespace flockguard
