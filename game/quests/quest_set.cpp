/*
 * Replaces one set's quests when its timer runs out: the held quests of its pool are removed
 * through QuestManager, then a shuffled selection is given through it. The set keeps no list of
 * its own; what it holds is found by matching the manager's list against the pool.
 */
#include "game/quests/quest_set.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/random.h"
#include "engine/log/log.h"
#include "game/quests/quest.h"
#include "game/quests/quest_data.h"
#include "game/quests/quest_manager.h"

namespace flockguard {
namespace {

// A stream of the set's own, seeded by the moment and the set: the gameplay's generator (and
// with it every replay) does not move, and a fixed clock hands out the same quests every run.
engine::Random ShuffleStream(const std::string& timerKey) {
  // An FNV-1a hash of the key, so two sets refreshed at the same tick still get different seeds.
  std::uint64_t seed = 14695981039346656037ull;
  for (const char c : timerKey) {
    seed ^= static_cast<unsigned char>(c);
    seed *= 1099511628211ull;
  }
  seed ^= static_cast<std::uint64_t>(engine::LocalClock::NowTicks());
  return engine::Random(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
}

}  // namespace

QuestSet::QuestSet(std::string timerKey, QuestsTypeInfo info)
    : timer_(std::move(timerKey), info.refusedTimeSeconds), info_(std::move(info)) {}

bool QuestSet::RefreshIfDue() {
  if (!timer_.IsTimeOut()) return false;
  // Removing and giving quests notifies listeners that may call RefreshIfDue again; a timer still
  // over would start a second refresh inside this one.
  timer_.ResetTimerToNow();
  Refresh();
  return true;
}

void QuestSet::Refresh() {
  // HeldQuests returns pointers into the manager's list, which each removal shifts, so the quests
  // are copied first.
  std::vector<QuestData> old;
  for (const QuestData* held : HeldQuests())
    old.push_back(*held);
  for (const QuestData& data : old)
    QuestManager::RemoveQuest(data);

  std::size_t count = info_.addedQuestCount;
  if (info_.quests.size() < count) {
    engine::Log::Warning("массив квестов меньше чем количество добавляемых квестов");
    count = info_.quests.size();
  }
  std::vector<std::shared_ptr<Quest>> pool = info_.quests;
  engine::Random stream = ShuffleStream(timer_.PrefsKey());
  // A Fisher-Yates shuffle on a copy, so the configured order stays; taking the first `count`
  // entries then repeats no pool entry.
  for (std::size_t k = pool.size(); k >= 2; --k)
    std::swap(pool[k - 1], pool[stream.Range(0, static_cast<int>(k))]);
  for (std::size_t i = 0; i < count; ++i)
    QuestManager::GiveQuest(pool[i]);
}

std::vector<const QuestData*> QuestSet::HeldQuests() const {
  std::vector<const QuestData*> held;
  for (const QuestData& data : QuestManager::QuestsData())
    if (InPool(data)) held.push_back(&data);
  return held;
}

// Matching is by name alone, so a quest listed in two pools counts as held by both sets.
bool QuestSet::InPool(const QuestData& data) const {
  return std::any_of(info_.quests.begin(), info_.quests.end(), [&](const auto& quest) {
    return quest != nullptr && quest->Name() == data.scriptableName;
  });
}

}  // namespace flockguard
