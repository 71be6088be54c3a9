#include "game/toolkit/root_behavior.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "game/toolkit/transform_root.h"

namespace flockguard {

FG_DEFINE_TYPE(RootBehavior) {
  type.Field("_root", &RootBehavior::_root)
      .Method("Enable", &RootBehavior::Enable)
      .Method("Disable", &RootBehavior::Disable)
      .Method("DisableInstantly", &RootBehavior::DisableInstantly)
      .Method("Reset", &RootBehavior::Reset);
}

RootBehavior::RootBehavior() : _root(std::make_unique<TransformRoot>()) {}

bool RootBehavior::IsActive() const {
  return _root && _root->IsActive();
}

void RootBehavior::Enable() {
  if (_root) _root->TryEnable();
}

void RootBehavior::Disable() {
  if (_root) _root->TryDisable();
}

void RootBehavior::DisableInstantly() {
  if (_root) _root->DisableInstantly();
}

void RootBehavior::ChangeType(std::unique_ptr<RootProvider> newRoot) {
  if (!newRoot) throw std::invalid_argument("Root is null!");
  _root = std::move(newRoot);
}

void RootBehavior::Reset() {
  if (_root) _root->Reset(gameObject());
}

}  // namespace flockguard
