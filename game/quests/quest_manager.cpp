/*
 * Keeps the held quests in one list in memory and mirrors it to the save system as a count plus
 * one record per position. The list is loaded by whichever call first needs it, so no caller has
 * to load it beforehand. Quests enter through GiveQuest, age in Tick, and leave by timing out
 * there or through RemoveQuest, which TryClaim also uses. Listeners run in the middle of these
 * methods and may change the list themselves, which is why copies are passed to them.
 */
#include "game/quests/quest_manager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "game/meta/i_reward.h"
#include "game/persistence/save_system.h"
#include "game/quests/quest.h"

namespace flockguard {
namespace {

// Only this count decides how many records are read: after the list shrinks from 3 to 2, the
// record at "Quests.2" stays in the store but is not loaded.
constexpr const char* COUNT_KEY = "Quests.Count";

std::string RecordKey(int position) {
  return "Quests." + std::to_string(position);
}

// Why a stored record cannot be held, or empty.
std::string DroppedBecause(const std::string& key, const QuestData& data) {
  // The key is checked first because a missing record loads as a default QuestData and would be
  // reported for its contents instead.
  if (!SaveSystem::HasKey(key)) return "there is no record";
  if (data.scriptableName.empty()) return "it names no quest";
  if (data.Scriptable() == nullptr) return "its quest '" + data.scriptableName + "' is gone";
  return {};
}

}  // namespace

std::vector<QuestData>& QuestManager::QuestsData() {
  if (questsData_ == nullptr) LoadQuests();
  return *questsData_;
}

void QuestManager::LoadQuests() {
  const int count = SaveSystem::Load(COUNT_KEY, 0);
  auto loaded = std::make_unique<std::vector<QuestData>>();
  // A negative count would turn into a huge unsigned size here; it reserves nothing, and the loop
  // below does not run.
  loaded->reserve(count > 0 ? count : 0);
  bool dropped = false;
  for (int i = 0; i < count; ++i) {
    const std::string key = RecordKey(i);
    QuestData data = SaveSystem::Load(key, QuestData{});
    if (const std::string why = DroppedBecause(key, data); !why.empty()) {
      // The other quests go on ticking; keeping a record no one can measure would only stall
      // the list.
      engine::Log::Warning("The held quest {} is dropped: {}", key, why);
      dropped = true;
      continue;
    }
    loaded->push_back(std::move(data));
  }
  // The list must be in place before the save below: SaveQuestsData asks QuestsData(), which would
  // start another load while the pointer is null.
  questsData_ = std::move(loaded);
  if (dropped) SaveQuestsData();
}

// The returned reference points into the list, so a caller that keeps the quest beyond the next
// change of the list must copy it.
const QuestData& QuestManager::GiveQuest(std::shared_ptr<Quest> quest) {
  if (quest == nullptr) throw std::invalid_argument("quest is null");
  std::vector<QuestData>& quests = QuestsData();
  // The start is read before `quest` is moved into the list. A quest without a counted lifetime
  // gets 0.
  const std::uint64_t start = quest->lifeTime != nullptr && quest->lifeTime->IsCounted()
                                  ? quest->lifeTime->InitStartTime()
                                  : 0;
  quests.emplace_back(std::move(quest), start);
  const int position = static_cast<int>(quests.size()) - 1;
  {
    // The inner block ends the transaction before any listener is told of the quest.
    SaveSystem::Transaction together;
    SaveSystem::Save(COUNT_KEY, position + 1);
    SaveRecord(position, quests.back());
  }
  const QuestData given = quests.back();
  questReceived.Invoke(given);
  anyQuestDataChanged.Invoke();
  return quests[position];
}

void QuestManager::Tick(float dt) {
  std::vector<QuestData>& quests = QuestsData();
  // With positions 1 and 3 timed out of five, erasing 3 and then 1 leaves the old 0, 2 and 4;
  // erasing 1 first would shift 3 to 2.
  std::vector<int> timedOut;
  for (int i = 0; i < static_cast<int>(quests.size()); ++i) {
    quests[i].TickLifeTime(dt);
    if (quests[i].LifeTimeProgress() >= 1) {
      timedOut.push_back(i);
      const QuestData ended = quests[i];
      completionTimeOut.Invoke(ended, i);
    }
  }
  // From the back, so the positions noted stay good.
  for (auto position = timedOut.rbegin(); position != timedOut.rend(); ++position)
    quests.erase(quests.begin() + *position);
  if (isAutoSave) SaveQuestsData();
  anyQuestDataChanged.Invoke();
}

void QuestManager::RemoveQuest(const QuestData& data) {
  std::vector<QuestData>& quests = QuestsData();
  const auto found = Find(data);
  if (found == quests.end()) return;
  const QuestData removed = *found;
  const int position = static_cast<int>(found - quests.begin());
  questRemoved.Invoke(removed, position);
  // A listener may have changed the list: remove what is still there.
  const auto still = Find(removed);
  if (still != quests.end()) quests.erase(still);
  anyQuestDataChanged.Invoke();
  if (isAutoSave) SaveQuestsData();
}

bool QuestManager::TryClaim(const QuestData& data) {
  if (Find(data) == QuestsData().end() || data.Progress() < 1) return false;
  // `data` may be a row's own copy, which the row overwrites when the removal notifies it, so the
  // claim works on a separate one.
  const QuestData claimed = data;
  // The reward and the quest's removal reach the store together: a kill between them neither
  // loses the coins nor lets the quest pay twice.
  SaveSystem::Transaction together;
  if (IReward* reward = claimed.Scriptable()->reward.get()) reward->TakeReward();
  // Saving is forced on for the removal: with it off, the reward could be stored while the quest
  // stayed in the store, ready to be claimed again.
  const bool autoSave = std::exchange(isAutoSave, true);
  RemoveQuest(claimed);
  isAutoSave = autoSave;
  return true;
}

void QuestManager::SaveQuestsData() {
  const std::vector<QuestData>& quests = QuestsData();
  SaveSystem::Transaction together;
  const int count = static_cast<int>(quests.size());
  if (SaveSystem::Load(COUNT_KEY, 0) != count) SaveSystem::Save(COUNT_KEY, count);
  for (int i = 0; i < count; ++i)
    SaveRecord(i, quests[i]);
}

void QuestManager::SaveRecord(int position, const QuestData& data) {
  const std::string key = RecordKey(position);
  engine::WriteContext context;
  const std::string text = engine::FieldCodec<QuestData>::Write(data, context).dump();
  // Ticks that change nothing (a quest without a clock, a clock held still) write nothing.
  if (SaveSystem::Load(key, std::string()) != text) SaveSystem::Save(key, data);
}

std::vector<QuestData>::iterator QuestManager::Find(const QuestData& data) {
  std::vector<QuestData>& quests = QuestsData();
  // Addresses come first because name and start need not be unique: two held copies of one quest
  // without a counted lifetime both start at 0.
  for (auto it = quests.begin(); it != quests.end(); ++it)
    if (&*it == &data) return it;
  for (auto it = quests.begin(); it != quests.end(); ++it)
    if (it->scriptableName == data.scriptableName && it->startTime == data.startTime) return it;
  return quests.end();
}

void QuestManager::Reset() {
  questsData_.reset();
  isAutoSave = true;
}

}  // namespace flockguard
