/*
 * Switches its object on or off by comparing its theme pointer with the saved selection, once at
 * start and again at each change.
 */
#include "game/unlocks/visual_variant.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "game/unlocks/visual_data.h"
#include "game/unlocks/visual_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(VisualVariant) {
  type.Field("_visual", &VisualVariant::visual);
}

void VisualVariant::Awake() {
  // Held until OnDestroy, not until deactivation, so a hidden object still hears the change that
  // shows it again.
  subscription_ = VisualManager::OnChangeVisual().Add([this](const auto&) { Apply(); });
}

void VisualVariant::Start() {
  Apply();
}

void VisualVariant::OnDestroy() {
  // The handler captures this, so it must be dropped before the object is gone.
  subscription_.Invoke();
}

bool VisualVariant::IsUsed() const {
  return VisualManager::SelectedVisual() == visual;
}

void VisualVariant::Apply() {
  gameObject().SetActive(IsUsed());
}

}  // namespace flockguard
