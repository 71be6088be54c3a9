#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "game/toolkit/root_provider.h"
#include "game/toolkit/trigger_provider.h"

namespace flockguard {

// Shows and hides by playing animation states; the trigger provider says when to start them and
// when they are over. On hiding, `subRoot` is switched off before the callback runs. A trigger
// provider that never completes leaves the hide unfinished.
class AnimatorRoot final : public RootProvider {
  FG_REFLECTED(AnimatorRoot, RootProvider)

 public:
  // The animation states played to show and to hide.
  struct AnimationKeys {
    FG_RECORD(AnimationKeys)
    std::string enableKey = "Open";
    std::string disableKey = "Close";
  };

  engine::Ref<engine::GameObject> subRoot;
  engine::Ref<engine::Animator> animator;
  engine::Ref<TriggerProvider> triggerProvider;
  AnimationKeys keys;

  // Whether `subRoot` is on in the hierarchy, its parents included.
  bool IsActive() const override;
  engine::GameObject* Root() const override;
  // Takes the owning object as `subRoot`, and the animator and trigger provider at or below it.
  void Reset(engine::GameObject& parent) override;

 protected:
  void Enable(Completion onComplete) override;
  void Disable(Completion onComplete) override;

 private:
  // What the trigger provider calls to start: playing `state`, if the animator is there.
  TriggerProvider::Callback PlayState(const std::string& state) const;
  // Null, with an error naming `action`, when the trigger provider is not set.
  TriggerProvider* Trigger(const char* action) const;
};

}  // namespace flockguard
