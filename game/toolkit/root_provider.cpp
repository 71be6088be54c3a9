/*
 * Puts an IsActive check before the providers' own Enable and Disable, and offers ways round that
 * check.
 */
#include "game/toolkit/root_provider.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RootProvider) {}

void RootProvider::TryEnable(Completion onComplete) {
  if (!IsActive()) Enable(std::move(onComplete));
}

void RootProvider::TryDisable(Completion onComplete) {
  if (IsActive()) Disable(std::move(onComplete));
}

void RootProvider::ForceEnable() {
  // Skips the check, so a shown root goes through its show again.
  Enable({});
}

void RootProvider::DisableInstantly() {
  // Switches off directly: no hide effect plays and no callback runs.
  if (engine::GameObject* root = Root()) root->SetActive(false);
}

void RootProvider::Reset(engine::GameObject&) {}

}  // namespace flockguard
