/*
 * Shows and hides one transform's object, leaving the end of the work to an optional effect.
 * Enable switches the object on before its effect starts, so the tween can be seen. Disable packs
 * the callback and the switch-off into one closure, which the effect receives as its completion or
 * Disable runs itself.
 */
#include "game/toolkit/transform_root.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TransformRoot) {
  type.Field("_root", &TransformRoot::root)
      .Field("_activationEffect", &TransformRoot::activationEffect)
      .Field("_deactivationEffect", &TransformRoot::deactivationEffect);
}

bool TransformRoot::IsActive() const {
  const engine::GameObject* shown = Root();
  // Reads the object's own switch: a parent that is off doesn't make it count as hidden. It stays
  // true until a hide's effect ends, so TryEnable does nothing during the hide.
  return shown != nullptr && shown->activeSelf();
}

engine::GameObject* TransformRoot::Root() const {
  engine::Transform* transform = root.get();
  return transform != nullptr ? &transform->gameObject() : nullptr;
}

void TransformRoot::Reset(engine::GameObject& parent) {
  root = &parent.transform();
}

void TransformRoot::Enable(Completion onComplete) {
  engine::Transform* shown = root.get();
  if (shown == nullptr) {
    engine::Log::Error("TransformRoot: cannot show, '_root' is not set");
    return;
  }
  shown->gameObject().SetActive(true);
  if (activationEffect) {
    activationEffect->Apply(*shown, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void TransformRoot::Disable(Completion onComplete) {
  // Only asked while shown, so the root is there. The effect may end after this provider is
  // gone: the finish holds the root by Ref.
  auto finish = [target = root, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    // Looked up after the callback, which may have destroyed the object.
    if (engine::Transform* hidden = target.get()) hidden->gameObject().SetActive(false);
  };
  if (deactivationEffect) {
    deactivationEffect->Apply(*root, std::move(finish));
  } else {
    finish();
  }
}

}  // namespace flockguard
