#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "game/toolkit/root_provider.h"

namespace flockguard {

// Shows by switching the canvas group's object on and fading it in; hides by fading it out and
// then switching it off. Fades are not stopped by later ones: they run side by side on the alpha.
class CanvasGroupRoot final : public RootProvider {
  FG_REFLECTED(CanvasGroupRoot, RootProvider)

 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float animationDuration = 0.2f;

  bool IsActive() const override;
  engine::GameObject* Root() const override;
  // Full alpha and switched on, without a fade.
  void EnableInstantly();
  // Takes the canvas group of the owning object.
  void Reset(engine::GameObject& parent) override;

 protected:
  void Enable(Completion onComplete) override;
  void Disable(Completion onComplete) override;
};

}  // namespace flockguard
