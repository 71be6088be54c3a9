#include "game/toolkit/transform_root.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TransformRoot) {
  type.Field("_root", &TransformRoot::_root)
      .Field("_activationEffect", &TransformRoot::_activationEffect)
      .Field("_deactivationEffect", &TransformRoot::_deactivationEffect);
}

bool TransformRoot::IsActive() const {
  const engine::GameObject* root = Root();
  return root != nullptr && root->activeSelf();
}

engine::GameObject* TransformRoot::Root() const {
  engine::Transform* root = _root.get();
  return root != nullptr ? &root->gameObject() : nullptr;
}

void TransformRoot::Reset(engine::GameObject& parent) {
  _root = &parent.transform();
}

void TransformRoot::Enable(Completion onComplete) {
  engine::Transform* root = _root.get();
  if (root == nullptr) {
    engine::Log::Error("TransformRoot: cannot show, '_root' is not set");
    return;
  }
  root->gameObject().SetActive(true);
  if (_activationEffect) {
    _activationEffect->Apply(*root, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void TransformRoot::Disable(Completion onComplete) {
  // Only asked while shown, so the root is there. The effect may end after this provider is
  // gone: the finish holds the root by Ref.
  auto finish = [root = _root, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (engine::Transform* hidden = root.get()) hidden->gameObject().SetActive(false);
  };
  if (_deactivationEffect) {
    _deactivationEffect->Apply(*_root, std::move(finish));
  } else {
    finish();
  }
}

}  // namespace flockguard
