#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// Destroys its object `delay` seconds of game time after it starts (for effects and hints that
// are made and forgotten).
class AutoDestroy final : public engine::Behaviour {
  FG_REFLECTED(AutoDestroy, engine::Behaviour)

 public:
  void Start() override;

  float delay = 0.4f;
};

}  // namespace flockguard
