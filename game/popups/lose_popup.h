#pragma once

#include "engine/core/routine_scheduler.h"
#include "game/ui/popup.h"

namespace flockguard {

// The popup of a lost level ("LosePopup"). With `needExitTime` it restarts the level by itself
// `exitTime` seconds of real time after it starts.
class LosePopup final : public Popup {
  FG_REFLECTED(LosePopup, Popup)

 public:
  // Close(), then the session's RestartLevel.
  void RestartLevel();

  bool needExitTime = false;
  float exitTime = 2;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  engine::Routine ExitWait();

  engine::RoutineId exitWait_{};
};

}  // namespace flockguard
