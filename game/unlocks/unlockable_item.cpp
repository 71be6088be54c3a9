/*
 * Loads an item's unlock and reward flags on first use, caches them, and writes each change to the
 * save store at once. Reads go through Data, which creates the record from the start flags when
 * the key is absent. The Try methods check their rules and then hand over to the Force methods,
 * which check nothing.
 */
#include "game/unlocks/unlockable_item.h"

#include <stdexcept>
#include <utility>

#include "game/persistence/save_system.h"

namespace flockguard {

UnlockableItem::UnlockableItem(std::string savingKey, const UnlockConditionList* conditions,
                               bool isUnlockFromStart, bool isEarnedFromStart,
                               std::function<void()> earnRewardCallback)
    : savingKey_(std::move(savingKey)),
      conditions_(conditions),
      isUnlockFromStart_(isUnlockFromStart),
      isEarnedFromStart_(isEarnedFromStart),
      earnRewardCallback_(std::move(earnRewardCallback)) {
  // The member is tested because the parameter has already been moved from.
  if (!earnRewardCallback_)
    throw std::invalid_argument("unlockable item '" + savingKey_ + "' has no reward callback");
}

const UnlockableItem::SaveData& UnlockableItem::Data() {
  if (data_) return *data_;
  if (SaveSystem::HasKey(savingKey_)) {
    data_ = SaveSystem::Load(savingKey_, SaveData{});
  } else {
    Store(SaveData{isUnlockFromStart_, isEarnedFromStart_});
  }
  return *data_;
}

void UnlockableItem::Store(const SaveData& data) {
  data_ = data;
  SaveSystem::Save(savingKey_, data);
}

bool UnlockableItem::TryUnlock() {
  if (conditions_ != nullptr) {
    for (const auto& condition : *conditions_) {
      // A null entry counts as met, and a null or empty list unlocks the item straight away.
      if (condition != nullptr && !condition->IsMatch()) return false;
    }
  }
  ForceUnlock();
  return true;
}

void UnlockableItem::ForceUnlock() {
  SaveData data = Data();
  data.IsUnlocked = true;
  Store(data);
}

void UnlockableItem::ForceEarnReward() {
  // The reward and its flag reach the store together: a kill between them must not leave a
  // reward that can be taken again.
  SaveSystem::Transaction transaction;
  SaveData data = Data();
  earnRewardCallback_();
  // Set only after the callback returns, so a callback that throws leaves the cached flag
  // unearned.
  data.IsRewardEarned = true;
  Store(data);
}

bool UnlockableItem::TryEarnReward() {
  if (IsEarnedReward() || !IsUnlocked()) return false;
  ForceEarnReward();
  return true;
}

}  // namespace flockguard
