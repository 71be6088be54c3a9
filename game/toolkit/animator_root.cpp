#include "game/toolkit/animator_root.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

// The nested record is registered under a name of its own.
using AnimatorRootAnimationKeys = AnimatorRoot::AnimationKeys;

FG_DEFINE_TYPE(AnimatorRootAnimationKeys) {
  type.Field("EnableKey", &AnimatorRootAnimationKeys::EnableKey)
      .Field("DisableKey", &AnimatorRootAnimationKeys::DisableKey);
}

FG_DEFINE_TYPE(AnimatorRoot) {
  type.Field("_subRoot", &AnimatorRoot::_subRoot)
      .Field("_animator", &AnimatorRoot::_animator)
      .Field("_triggerProvider", &AnimatorRoot::_triggerProvider)
      .Field("_keys", &AnimatorRoot::_keys);
}

bool AnimatorRoot::IsActive() const {
  const engine::GameObject* root = Root();
  return root != nullptr && root->activeInHierarchy();
}

engine::GameObject* AnimatorRoot::Root() const {
  return _subRoot.get();
}

void AnimatorRoot::Reset(engine::GameObject& parent) {
  _subRoot = &parent;
  _animator = parent.GetComponentInChildren<engine::Animator>(true);
  _triggerProvider = parent.GetComponentInChildren<TriggerProvider>(true);
}

void AnimatorRoot::Enable(Completion onComplete) {
  engine::GameObject* subRoot = _subRoot.get();
  if (subRoot == nullptr) {
    engine::Log::Error("AnimatorRoot: cannot show, '_subRoot' is not set");
    return;
  }
  subRoot->SetActive(true);
  if (TriggerProvider* trigger = Trigger("show"))
    trigger->Init(PlayState(_keys.EnableKey), std::move(onComplete));
}

void AnimatorRoot::Disable(Completion onComplete) {
  TriggerProvider* trigger = Trigger("hide");
  if (trigger == nullptr) return;
  trigger->Init(PlayState(_keys.DisableKey),
                [subRoot = _subRoot, onComplete = std::move(onComplete)] {
                  if (engine::GameObject* hidden = subRoot.get()) hidden->SetActive(false);
                  if (onComplete) onComplete();
                });
}

TriggerProvider::Callback AnimatorRoot::PlayState(const std::string& state) const {
  return [animator = _animator, state] {
    if (engine::Animator* playing = animator.get()) {
      playing->Play(state);
    } else {
      engine::Log::Error("AnimatorRoot: cannot play '{}', '_animator' is not set", state);
    }
  };
}

TriggerProvider* AnimatorRoot::Trigger(const char* action) const {
  TriggerProvider* trigger = _triggerProvider.get();
  if (trigger == nullptr)
    engine::Log::Error("AnimatorRoot: cannot {}, '_triggerProvider' is not set", action);
  return trigger;
}

}  // namespace flockguard
