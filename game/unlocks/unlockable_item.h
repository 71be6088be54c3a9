#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/unlocks/i_unlockable.h"
#include "game/unlocks/unlockable_item_save_data.h"

namespace flockguard {

// The stored unlock and reward flags of one item, under its own key. The record is written the
// first time anything asks for it, so the start flags in force then are the ones kept.
class UnlockableItem final : public IUnlockable {
 public:
  using SaveData = UnlockableItemSaveData;

  // `conditions` may be null (no conditions) and must outlive the item; `earnRewardCallback` is
  // required.
  UnlockableItem(std::string savingKey, const UnlockConditionList* conditions,
                 bool isUnlockFromStart, bool isEarnedFromStart,
                 std::function<void()> earnRewardCallback);

  const std::string& SavingKey() const { return savingKey_; }

  const UnlockConditionList* UnlockConditions() const override { return conditions_; }
  bool IsUnlockFromStart() const override { return isUnlockFromStart_; }
  void SetIsUnlockFromStart(bool value) override { isUnlockFromStart_ = value; }
  bool IsEarnedFromStart() const override { return isEarnedFromStart_; }
  void SetIsEarnedFromStart(bool value) override { isEarnedFromStart_ = value; }

  // Stops at the first condition that does not hold; the ones after it are not asked.
  bool TryUnlock() override;
  void ForceUnlock() override;
  bool IsUnlocked() override { return Data().IsUnlocked; }
  // Runs the reward even on a locked item.
  void ForceEarnReward() override;
  bool TryEarnReward() override;
  bool IsEarnedReward() override { return Data().IsRewardEarned; }

 private:
  const SaveData& Data();
  void Store(const SaveData& data);

  std::string savingKey_;
  const UnlockConditionList* conditions_;
  bool isUnlockFromStart_;
  bool isEarnedFromStart_;
  std::function<void()> earnRewardCallback_;
  std::optional<SaveData> data_;
};

}  // namespace flockguard
