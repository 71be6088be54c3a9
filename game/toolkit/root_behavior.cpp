/*
 * Forwards component calls to the provider it owns, at first a TransformRoot. `root` is public and
 * can be null: IsActive then returns false, and the show, hide and Reset calls do nothing. Enable
 * and Disable use the provider's Try methods, so a call that matches the current state has no
 * effect.
 */
#include "game/toolkit/root_behavior.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "game/toolkit/transform_root.h"

namespace flockguard {

FG_DEFINE_TYPE(RootBehavior) {
  type.Field("_root", &RootBehavior::root)
      .Method("Enable", &RootBehavior::Enable)
      .Method("Disable", &RootBehavior::Disable)
      .Method("DisableInstantly", &RootBehavior::DisableInstantly)
      .Method("Reset", &RootBehavior::Reset);
}

RootBehavior::RootBehavior() : root(std::make_unique<TransformRoot>()) {}

bool RootBehavior::IsActive() const {
  return root && root->IsActive();
}

void RootBehavior::Enable() {
  if (root) root->TryEnable();
}

void RootBehavior::Disable() {
  if (root) root->TryDisable();
}

void RootBehavior::DisableInstantly() {
  if (root) root->DisableInstantly();
}

void RootBehavior::ChangeType(std::unique_ptr<RootProvider> newRoot) {
  if (!newRoot) throw std::invalid_argument("Root is null!");
  // The old provider is destroyed here; its object isn't switched on or off.
  root = std::move(newRoot);
}

void RootBehavior::Reset() {
  if (root) root->Reset(gameObject());
}

}  // namespace flockguard
