#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "game/meta/currency_reward.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

// The popup of a won level ("WinPopup"). With `needExitTime` it moves on to the next level by
// itself `exitTime` seconds of real time after Initialize, also while play is frozen.
class WinPopup final : public Popup {
  FG_REFLECTED(WinPopup, Popup)

 public:
  // Keeps the reward; starts the exit wait when `needExitTime`.
  void Initialize(const CurrencyReward& reward);
  // Close(), then the session's SaveAndLoadNext.
  void NextLevel();
  // Raises MainEnumEvent::Restart, then Close().
  void RestartLevel();

  const CurrencyReward& Reward() const { return reward_; }

  bool needExitTime = false;
  float exitTime = 2;
  engine::Ref<engine::Text> cointsCount;

 protected:
  void OnAwake() override {}
  void OnStart() override {}

 private:
  engine::Routine ExitWait();

  CurrencyReward reward_;
  engine::RoutineId exitWait_{};
};

}  // namespace flockguard
