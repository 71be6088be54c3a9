#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace flockguard {

class IReward;
class RewardPresentor;

// One day of the daily-reward chain: "day N", its reward, and a tick once earned.
class DailyRewardView final : public engine::Behaviour {
  FG_REFLECTED(DailyRewardView, engine::Behaviour)

 public:
  // dayIndex 0 shows as day 1.
  void UpdateView(const IReward* reward, int dayIndex, bool isEarned);

  bool IsEarned() const { return isEarned_; }

 private:
  engine::Ref<engine::Text> dayText_;
  std::string dayTextFormat_ = "day {0}";
  engine::Ref<engine::Text> header_;
  engine::Ref<engine::GameObject> earnedToggle_;
  engine::Ref<RewardPresentor> rewardPresentor_;
  const IReward* reward_ = nullptr;
  bool isEarned_ = false;
};

}  // namespace flockguard
