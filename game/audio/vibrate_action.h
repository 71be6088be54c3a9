#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// A designer-wired haptic: Fire asks the vibration system for one short peek.
class VibrateAction final : public engine::Behaviour {
  FG_REFLECTED(VibrateAction, engine::Behaviour)

 public:
  void Fire();
};

}  // namespace flockguard
