#pragma once

#include <memory>
#include <vector>

#include "game/framework/notification.h"
#include "game/quests/quest_data.h"

namespace flockguard {

class Quest;

// The quests the player holds, in a stored list ("Quests.Count", "Quests." + position), loaded
// on first use. Ticks age them and drop the timed-out ones without reward; a completed quest is
// claimed for its reward. Main thread only.
class QuestManager {
 public:
  // Loads the list on first access.
  static std::vector<QuestData>& QuestsData();
  // Reads the stored list. A stored position that is missing or names a quest that no longer
  // loads is dropped with a warning, and the list is stored again without it.
  static void LoadQuests();
  // Hands the quest out now: a snapshot of its variable, its clock started. Throws
  // std::invalid_argument "quest is null".
  static const QuestData& GiveQuest(std::shared_ptr<Quest> quest);
  // Ages every held quest by `dt` seconds of game time (a wall-clock lifetime reads the clock)
  // and drops those whose time is over, raising completionTimeOut for each with its position
  // before any removal.
  static void Tick(float dt);
  // `data` is a held quest (the same object, or failing that the first with its name and
  // start); nothing happens for one not held.
  static void RemoveQuest(const QuestData& data);
  // Gives the quest's reward and removes it, in one write, when its progress is at least 1;
  // false otherwise.
  static bool TryClaim(const QuestData& data);
  // Stores the count and every record at its position; only what differs from the store
  // reaches it.
  static void SaveQuestsData();

  static inline bool isAutoSave = true;

  static inline Notification<const QuestData&, int> completionTimeOut;
  static inline Notification<const QuestData&> questReceived;
  static inline Notification<const QuestData&, int> questRemoved;
  static inline Notification<> anyQuestDataChanged;

  // Forgets the loaded list, so the next access reads the store: a fresh start for tests.
  static void Reset();

 private:
  static std::vector<QuestData>::iterator Find(const QuestData& data);
  static void SaveRecord(int position, const QuestData& data);

  static inline std::unique_ptr<std::vector<QuestData>> questsData_;
};

}  // namespace flockguard
