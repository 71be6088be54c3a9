#pragma once

#include "engine/core/routine_scheduler.h"
#include "game/ui/popup.h"

namespace flockguard {

// The popup of a lost level ("LosePopup"). With `_needExitTime` it restarts the level by itself
// `_exitTime` seconds of real time after it starts.
//
// Fields: "_needExitTime", "_exitTime" (default 2). Methods: "RestartLevel".
class LosePopup final : public Popup {
  FG_REFLECTED(LosePopup, Popup)

 public:
  // Close(), then the session's RestartLevel.
  void RestartLevel();

  bool _needExitTime = false;
  float _exitTime = 2;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  engine::Routine ExitWait();

  engine::RoutineId exitWait_{};
};

}  // namespace flockguard
