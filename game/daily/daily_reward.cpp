#include "game/daily/daily_reward.h"

#include <algorithm>
#include <chrono>

#include "engine/log/log.h"
#include "game/daily/sticky_factor_config.h"
#include "game/notifications/push_notifications.h"
#include "game/persistence/save_system.h"
#include "game/shop/shop_item.h"

namespace flockguard {

bool DailyReward::CanEarn() {
  if (!canEarn_) canEarn_ = SaveSystem::Load(CAN_TAKE_KEY, 1) == 1;
  return *canEarn_;
}

void DailyReward::SetCanEarn(bool canEarn) {
  canEarn_ = canEarn;
  SaveSystem::Save(CAN_TAKE_KEY, canEarn ? 1 : 0);
}

RealTimeTimer& DailyReward::Timer() {
  if (!timer_)
    timer_.emplace(TIMER_KEY, StickyFactorConfig::Instance().delayBetweenNextRewardInSeconds);
  return *timer_;
}

void DailyReward::RequestToResetBlocker() {
  // A clock set back reads as a period not over yet: the wait is longer, never undefined.
  if (!Timer().IsTimeOut()) return;
  SaveSystem::Transaction together;
  SetCanEarn(true);
  Timer().ResetTimerToNow();
  if (EarnedCount() >= ChainLength()) SaveSystem::Save(EARN_COUNT_KEY, 0);
}

bool DailyReward::CanShow() {
  RequestToResetBlocker();
  return CanEarn();
}

int DailyReward::EarnedCount() {
  return SaveSystem::Load(EARN_COUNT_KEY, 0);
}

int DailyReward::ChainLength() {
  const ShopItem* chain = StickyFactorConfig::Instance().rewards.get();
  return chain != nullptr ? static_cast<int>(chain->products.size()) : 0;
}

const IReward* DailyReward::RewardOfDay(int dayIndex) {
  const ShopItem* chain = StickyFactorConfig::Instance().rewards.get();
  if (chain == nullptr || dayIndex < 0 || dayIndex >= ChainLength()) return nullptr;
  return chain->products[dayIndex].Reward();
}

bool DailyReward::Earn() {
  if (!CanEarn()) return false;
  ShopItem* chain = StickyFactorConfig::Instance().rewards.get();
  // A count past the chain (the chain was shortened since) collects its last day.
  const int day = std::min(EarnedCount(), ChainLength() - 1);
  if (chain == nullptr || day < 0) return false;
  SaveSystem::Transaction together;
  if (!chain->products[day].TryBuy()) {
    engine::Log::Warning("The daily reward of day {} cannot be given; it waits", day + 1);
    return false;
  }
  SetCanEarn(false);
  SaveSystem::Save(EARN_COUNT_KEY, day + 1);
  ScheduleReminder();
  return true;
}

void DailyReward::ScheduleReminder() {
  // The first moment the next day can be lifted: the timer runs out once more than a day passed.
  const std::int64_t ready =
      engine::LocalClock::NowTicks() +
      std::chrono::duration_cast<engine::LocalClock::Duration>(TimeUntilNext()).count() + 1;
  PushNotifications::SendDefaultNotify(READY_TITLE, READY_TEXT, ready, READY_NOTIFICATION_ID);
}

engine::LocalClock::Duration DailyReward::TimeUntilNext() {
  Timer().IsTimeOut();
  return Timer().RemainingTime();
}

void DailyReward::Reset() {
  canEarn_.reset();
  timer_.reset();
}

}  // namespace flockguard
