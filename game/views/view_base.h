#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/toolkit/root_provider.h"

namespace flockguard {

// A view shown and hidden through the root provider the designer picks; without one it stays as
// it is.
class ViewBase : public engine::Behaviour {
  FG_REFLECTED(ViewBase, engine::Behaviour)

 public:
  virtual void Enable();
  virtual void Disable();

  std::unique_ptr<RootProvider> root;
};

}  // namespace flockguard
