#pragma once

#include "game/actions/action_base.h"

namespace flockguard {

// Fires `_shiftAction` while either Shift key is held, else `_standardAction`: a designer's
// second effect on one trigger, for trying things out on a desktop.
class ShiftSplitterAction : public ActionBase {
  FG_REFLECTED(ShiftSplitterAction, ActionBase)

 public:
  void Fire() override;

  engine::Ref<ActionBase> shiftAction;
  engine::Ref<ActionBase> standardAction;
};

}  // namespace flockguard
