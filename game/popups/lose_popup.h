#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "game/popups/loss_reason.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

// The popup of a lost level ("LosePopup"). It names what happened to the flock: `reasonText`
// shows the text of `reasons` for what most of the level's player units died of (the template's
// own words when none fits). With `needExitTime` it restarts the level by itself `exitTime`
// seconds of real time after it starts.
class LosePopup final : public Popup {
  FG_REFLECTED(LosePopup, Popup)

 public:
  // Close(), then the session's RestartLevel; without a session, raises "Restart".
  void RestartLevel();

  bool needExitTime = false;
  float exitTime = 2;
  engine::Ref<engine::Text> reasonText;
  std::vector<LossReason> reasons;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  engine::Routine ExitWait();
  void ShowReason();

  engine::RoutineId exitWait_{};
};

}  // namespace flockguard
