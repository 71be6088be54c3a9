#pragma once

#include <optional>

#include "game/meta/real_time_timer.h"

namespace flockguard {

class IReward;

// The daily reward's state, kept on the device: whether today's reward can be taken
// ("Meta.Daily.CanTake", 1 or 0), how many days of the chain are earned ("Meta.Daily.LEarnCount")
// and when the current period began ("Meta.Daily.Timer"). A period runs from the moment the
// blocker is lifted, not from the collection. Main thread only.
class DailyReward {
 public:
  static constexpr const char* TIMER_KEY = "Meta.Daily.Timer";
  static constexpr const char* CAN_TAKE_KEY = "Meta.Daily.CanTake";
  static constexpr const char* EARN_COUNT_KEY = "Meta.Daily.LEarnCount";
  // The reminder scheduled at each collection for when the next day's reward is ready; one
  // pending at a time, each replacing the one before.
  static constexpr int READY_NOTIFICATION_ID = 1;
  static constexpr const char* READY_TITLE = "Your daily reward is ready";
  static constexpr const char* READY_TEXT = "Come back to the flock and collect today's reward!";

  static bool CanEarn();
  static void SetCanEarn(bool canEarn);
  // Once the period is over (a timer never started is): the reward can be taken, the period
  // starts again now, and a chain whose last day was earned starts over at day 1.
  static void RequestToResetBlocker();
  // RequestToResetBlocker, then CanEarn.
  static bool CanShow();
  // Days of the chain earned, 0 to its length.
  static int EarnedCount();
  // The reward of the day to collect next (0 is day 1); null without a chain.
  static const IReward* RewardOfDay(int dayIndex);
  static int ChainLength();
  // Collects today's reward: that day's product is bought (its reward given), the day counted
  // and the blocker set, in one write, and the reminder scheduled. False, changing nothing, when
  // it cannot be taken now.
  static bool Earn();
  // Schedules the reminder for the first moment the next day can be lifted (replacing one
  // pending).
  static void ScheduleReminder();
  // Until the next period can begin; for the reminder.
  static engine::LocalClock::Duration TimeUntilNext();

  // Forgets the cached flag and timer, so the next use reads the store: for tests.
  static void Reset();

 private:
  static RealTimeTimer& Timer();

  static inline std::optional<bool> canEarn_;
  static inline std::optional<RealTimeTimer> timer_;
};

}  // namespace flockguard
