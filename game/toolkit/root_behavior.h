#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/toolkit/root_provider.h"

namespace flockguard {

// A root provider as a component, for scene objects that designers show and hide.
class RootBehavior : public engine::Behaviour {
  FG_REFLECTED(RootBehavior, engine::Behaviour)

 public:
  RootBehavior();

  std::unique_ptr<RootProvider> root;

  bool IsActive() const;
  void Enable();
  void Disable();
  void DisableInstantly();
  // Replaces the provider. Throws std::invalid_argument for a null one, keeping the current.
  void ChangeType(std::unique_ptr<RootProvider> newRoot);
  // Designer-time: lets the provider take its references from this object.
  void Reset();
};

}  // namespace flockguard
