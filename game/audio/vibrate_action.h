#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// A designer-wired haptic: Fire asks the vibration system for one short peek. An action, so
// that triggers and the actions wrapping others fire it as they fire a sound.
class VibrateAction final : public ActionBase {
  FG_REFLECTED(VibrateAction, ActionBase)

 public:
  void Fire() override;
};

}  // namespace flockguard
