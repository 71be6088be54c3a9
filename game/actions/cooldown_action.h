#pragma once

#include "engine/rx/composite_disposable.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Fires its action, then ignores fires for `Delay` seconds of game time. The timer goes with the
// component, so a cooldown destroyed meanwhile is never called back.
class CooldownAction : public ActionBase {
  FG_REFLECTED(CooldownAction, ActionBase)

 public:
  void Fire() override;

  bool IsInCooldown() const { return isInCooldown_; }

  float delay = 0;
  engine::Ref<ActionBase> action;

 private:
  bool isInCooldown_ = false;
  engine::CompositeDisposable timers_;
};

}  // namespace flockguard
