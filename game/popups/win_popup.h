#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "game/meta/currency_reward.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

// The popup of a won level ("WinPopup"). With `_needExitTime` it moves on to the next level by
// itself `_exitTime` seconds of real time after Initialize, also while play is frozen.
//
// Fields: "_needExitTime", "_exitTime" (default 2), "_cointsCount".
// Methods: "NextLevel", "RestartLevel".
class WinPopup final : public Popup {
  FG_REFLECTED(WinPopup, Popup)

 public:
  // Keeps the reward; starts the exit wait when `_needExitTime`.
  void Initialize(const CurrencyReward& reward);
  // Close(), then the session's SaveAndLoadNext.
  void NextLevel();
  // Raises MainEnumEvent::Restart, then Close().
  void RestartLevel();

  const CurrencyReward& Reward() const { return _reward; }

  bool _needExitTime = false;
  float _exitTime = 2;
  engine::Ref<engine::Text> _cointsCount;

 protected:
  void OnAwake() override {}
  void OnStart() override {}

 private:
  engine::Routine ExitWait();

  CurrencyReward _reward;
  engine::RoutineId exitWait_{};
};

}  // namespace flockguard
