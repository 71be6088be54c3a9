#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Fires its action the first time only, for as long as the component lives.
class OnceAction : public ActionBase {
  FG_REFLECTED(OnceAction, ActionBase)

 public:
  void Fire() override;

  bool IsUsed() const { return isUsed_; }

  engine::Ref<ActionBase> action;

 private:
  bool isUsed_ = false;
};

}  // namespace flockguard
