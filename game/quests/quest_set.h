#pragma once

#include <string>
#include <vector>

#include "game/meta/real_time_timer.h"
#include "game/quests/quests_config.h"

namespace flockguard {

struct QuestData;

// One set of quests (daily or weekly): its timer, stored under `timerKey`, and its pool. When
// the timer is over the set is handed out anew: its held quests go, finished or not, and
// `addedQuestCount` quests of the pool come, shuffled.
class QuestSet {
 public:
  QuestSet(std::string timerKey, QuestsTypeInfo info);

  // Hands the set out anew when its timer is over (a timer never started is); true if it did.
  // The timer restarts first, so the notifications of the change find it running.
  bool RefreshIfDue();
  // The held quests of this set's pool, in list order.
  std::vector<const QuestData*> HeldQuests() const;
  bool InPool(const QuestData& data) const;

  RealTimeTimer& Timer() { return timer_; }
  const QuestsTypeInfo& Info() const { return info_; }

 private:
  void Refresh();

  RealTimeTimer timer_;
  QuestsTypeInfo info_;
};

}  // namespace flockguard
