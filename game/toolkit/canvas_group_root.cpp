#include "game/toolkit/canvas_group_root.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/value_tweens.h"

namespace flockguard {
namespace {

void ShowAtOnce(engine::CanvasGroup& group) {
  group.alpha = 1;
  group.gameObject().SetActive(true);
}

// The tween's completion may come after the provider's owner is gone, so it holds only the
// group (by Ref) and the caller's callback. It runs in real time: a popup that stops game time
// must still fade in and out.
engine::TweenHandle FadeTo(engine::CanvasGroup& group, float alpha, float duration) {
  return engine::ToMember<float>(
             "DOFade", group, [](const engine::CanvasGroup& g) { return g.alpha; },
             [](engine::CanvasGroup& g, float a) { g.alpha = a; }, alpha, duration)
      .SetUpdate(true);
}

}  // namespace

FG_DEFINE_TYPE(CanvasGroupRoot) {
  type.Field("_canvasGroup", &CanvasGroupRoot::canvasGroup)
      .Field("_animationDuration", &CanvasGroupRoot::animationDuration);
}

bool CanvasGroupRoot::IsActive() const {
  const engine::GameObject* root = Root();
  return root != nullptr && root->activeSelf();
}

engine::GameObject* CanvasGroupRoot::Root() const {
  engine::CanvasGroup* group = canvasGroup.get();
  return group != nullptr ? &group->gameObject() : nullptr;
}

void CanvasGroupRoot::EnableInstantly() {
  if (engine::CanvasGroup* group = canvasGroup.get()) ShowAtOnce(*group);
}

void CanvasGroupRoot::Reset(engine::GameObject& parent) {
  canvasGroup = parent.GetComponent<engine::CanvasGroup>();
}

void CanvasGroupRoot::Enable(Completion onComplete) {
  engine::CanvasGroup* group = canvasGroup.get();
  if (group == nullptr) {
    engine::Log::Error("CanvasGroupRoot: cannot show, '_canvasGroup' is not set");
    return;
  }
  group->alpha = 0;
  group->gameObject().SetActive(true);
  FadeTo(*group, 1, animationDuration)
      .OnComplete(
          [target = engine::Ref<engine::CanvasGroup>(group), onComplete = std::move(onComplete)] {
            if (engine::CanvasGroup* shown = target.get()) ShowAtOnce(*shown);
            if (onComplete) onComplete();
          });
}

void CanvasGroupRoot::Disable(Completion onComplete) {
  // Only asked while shown, so the group is there.
  FadeTo(*canvasGroup, 0, animationDuration)
      .OnComplete([target = canvasGroup, onComplete = std::move(onComplete)] {
        if (engine::CanvasGroup* hidden = target.get()) hidden->gameObject().SetActive(false);
        if (onComplete) onComplete();
      });
}

}  // namespace flockguard
