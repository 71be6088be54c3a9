#pragma once

#include "engine/core/callback_list.h"
#include "game/actions/action_base.h"

namespace flockguard {

// Runs its designer-wired callbacks: the way from an action to any wireable method.
class SendCallbackListAction : public ActionBase {
  FG_REFLECTED(SendCallbackListAction, ActionBase)

 public:
  void Fire() override { onFire.Invoke(); }

  engine::CallbackList onFire;
};

}  // namespace flockguard
