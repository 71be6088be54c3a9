/*
 * Shows and hides an interface element through its canvas group, without deactivating the object.
 */
#include "game/ui/ui_behaviour.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"

namespace flockguard {

FG_DEFINE_TYPE(UIBehaviour) {
  type.Method("SetActive", &UIBehaviour::SetActive);
}

void UIBehaviour::Awake() {
  CanvasGroup();
}

void UIBehaviour::SetActive(bool isActive) {
  engine::CanvasGroup& group = CanvasGroup();
  group.alpha = isActive ? 1.f : 0.f;
  group.blocksRaycasts = isActive;
}

engine::CanvasGroup& UIBehaviour::CanvasGroup() {
  // Looked up on demand, so SetActive also works before Awake; later calls reuse the stored
  // reference.
  if (!canvasGroup_) {
    canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
  }
  return *canvasGroup_;
}

}  // namespace flockguard
