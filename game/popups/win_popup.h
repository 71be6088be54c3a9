#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine_scheduler.h"
#include "engine/math/color.h"
#include "game/meta/currency_reward.h"
#include "game/ui/popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flockguard {

class DigitalCounter;
class RewardPresentor;

// The popup of a won level ("WinPopup"): the level's stars (the earned ones lit, the others in
// `missedStarColor`), what the win paid ("+N") and the currency's total rolling up to it, and,
// after the last level, that the set is complete. It shows the reward; the session has paid it.
// With `needExitTime` it moves on to the next level by itself `exitTime` seconds of real time
// after Initialize, also while play is frozen.
class WinPopup final : public Popup {
  FG_REFLECTED(WinPopup, Popup)

 public:
  // Keeps and shows the reward, starts the coins counter from the total before it, and starts
  // the exit wait when `needExitTime`.
  void Initialize(const CurrencyReward& reward);
  // Close(), then the session's SaveAndLoadNext; without a session, raises "NextLevel".
  void NextLevel();
  // Raises MainEnumEvent::Restart, then Close().
  void RestartLevel();

  const CurrencyReward& Reward() const { return reward_; }

  bool needExitTime = false;
  float exitTime = 2;
  engine::Ref<engine::Text> cointsCount;
  // Shows the reward.
  engine::Ref<RewardPresentor> rewardPresentor;
  // The reward's currency in total; its presenter rolls it up from where Initialize put it.
  engine::Ref<DigitalCounter> coinsCounter;
  // First to third star.
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Color missedStarColor{0.6f, 0.6f, 0.6f, 0.5f};
  // Shown only when the last level of the set was won.
  engine::Ref<engine::GameObject> setComplete;

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  engine::Routine ExitWait();

  CurrencyReward reward_;
  engine::RoutineId exitWait_{};
};

}  // namespace flockguard
