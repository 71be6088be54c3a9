#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/toolkit/root_provider.h"
#include "game/toolkit/transform_switch_effect.h"

namespace flockguard {

// Shows and hides by switching the transform's object, with an optional tween each way.
// Without an effect it switches at once and still calls back. On hiding, the callback runs while
// the object is still on, just before it is switched off.
class TransformRoot final : public RootProvider {
  FG_REFLECTED(TransformRoot, RootProvider)

 public:
  engine::Ref<engine::Transform> root;
  std::unique_ptr<TransformSwitchEffect> activationEffect;
  std::unique_ptr<TransformSwitchEffect> deactivationEffect;

  bool IsActive() const override;
  engine::GameObject* Root() const override;
  // Takes the owning object's transform.
  void Reset(engine::GameObject& parent) override;

 protected:
  void Enable(Completion onComplete) override;
  void Disable(Completion onComplete) override;
};

}  // namespace flockguard
