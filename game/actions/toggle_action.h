#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Fires `_enabledAction` and `_disabledAction` by turns, the enabled one first.
class ToggleAction : public ActionBase {
  FG_REFLECTED(ToggleAction, ActionBase)

 public:
  void Fire() override;

  bool IsToggled() const { return isToggled_; }

  engine::Ref<ActionBase> enabledAction;
  engine::Ref<ActionBase> disabledAction;

 private:
  bool isToggled_ = false;
};

}  // namespace flockguard
