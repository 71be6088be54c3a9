#pragma once

#include <memory>
#include <vector>

#include "game/unlocks/i_unlock_condition.h"

namespace flockguard {

using UnlockConditionList = std::vector<std::unique_ptr<IUnlockCondition>>;

// Something that starts locked or unlocked, unlocks when its conditions hold, and then pays a
// one-time reward.
class IUnlockable {
 public:
  virtual ~IUnlockable() = default;

  // Null when the item has none; the item owns them.
  virtual const UnlockConditionList* UnlockConditions() const = 0;
  virtual bool IsUnlockFromStart() const = 0;
  virtual void SetIsUnlockFromStart(bool value) = 0;
  virtual bool IsEarnedFromStart() const = 0;
  virtual void SetIsEarnedFromStart(bool value) = 0;

  virtual bool TryUnlock() = 0;
  virtual void ForceUnlock() = 0;
  virtual bool IsUnlocked() = 0;
  virtual void ForceEarnReward() = 0;
  virtual bool TryEarnReward() = 0;
  virtual bool IsEarnedReward() = 0;
};

}  // namespace flockguard
