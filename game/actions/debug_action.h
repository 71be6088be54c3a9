#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Logs that it fired, for designers tracing a chain.
class DebugAction : public ActionBase {
  FG_REFLECTED(DebugAction, ActionBase)

 public:
  void Fire() override;
};

}  // namespace flockguard
