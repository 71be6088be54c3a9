/*
 * Drives showing and hiding through a trigger provider: Enable and Disable hand it a start
 * callback that plays a state, and a completion callback. Showing switches the object on first;
 * hiding switches it off only in the completion. The callbacks made here carry their own copies of
 * the references and strings, so they don't read this object when they run.
 */
#include "game/toolkit/animator_root.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

// The nested record is registered under a name of its own.
using AnimatorRootAnimationKeys = AnimatorRoot::AnimationKeys;

FG_DEFINE_TYPE(AnimatorRootAnimationKeys) {
  type.Field("EnableKey", &AnimatorRootAnimationKeys::enableKey)
      .Field("DisableKey", &AnimatorRootAnimationKeys::disableKey);
}

FG_DEFINE_TYPE(AnimatorRoot) {
  type.Field("_subRoot", &AnimatorRoot::subRoot)
      .Field("_animator", &AnimatorRoot::animator)
      .Field("_triggerProvider", &AnimatorRoot::triggerProvider)
      .Field("_keys", &AnimatorRoot::keys);
}

bool AnimatorRoot::IsActive() const {
  const engine::GameObject* root = Root();
  return root != nullptr && root->activeInHierarchy();
}

engine::GameObject* AnimatorRoot::Root() const {
  return subRoot.get();
}

void AnimatorRoot::Reset(engine::GameObject& parent) {
  subRoot = &parent;
  animator = parent.GetComponentInChildren<engine::Animator>(true);
  triggerProvider = parent.GetComponentInChildren<TriggerProvider>(true);
}

void AnimatorRoot::Enable(Completion onComplete) {
  engine::GameObject* shown = subRoot.get();
  if (shown == nullptr) {
    engine::Log::Error("AnimatorRoot: cannot show, '_subRoot' is not set");
    return;
  }
  shown->SetActive(true);
  // Without a trigger provider the object stays on, but no state plays and `onComplete` is
  // dropped.
  if (TriggerProvider* trigger = Trigger("show"))
    trigger->Init(PlayState(keys.enableKey), std::move(onComplete));
}

void AnimatorRoot::Disable(Completion onComplete) {
  TriggerProvider* trigger = Trigger("hide");
  // Without a trigger provider the object stays shown and `onComplete` isn't called.
  if (trigger == nullptr) return;
  trigger->Init(PlayState(keys.disableKey), [target = subRoot, onComplete = std::move(onComplete)] {
    // The object may be gone by now; the caller's callback runs all the same.
    if (engine::GameObject* hidden = target.get()) hidden->SetActive(false);
    if (onComplete) onComplete();
  });
}

TriggerProvider::Callback AnimatorRoot::PlayState(const std::string& state) const {
  return [animator = animator, state] {
    // The animator is looked up when the callback runs, not when it is made; a missing one is
    // logged and doesn't stop the trigger provider.
    if (engine::Animator* playing = animator.get()) {
      playing->Play(state);
    } else {
      engine::Log::Error("AnimatorRoot: cannot play '{}', '_animator' is not set", state);
    }
  };
}

TriggerProvider* AnimatorRoot::Trigger(const char* action) const {
  TriggerProvider* trigger = triggerProvider.get();
  if (trigger == nullptr)
    engine::Log::Error("AnimatorRoot: cannot {}, '_triggerProvider' is not set", action);
  return trigger;
}

}  // namespace flockguard
