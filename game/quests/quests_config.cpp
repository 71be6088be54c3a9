/*
 * Registers the quest settings for loading by field name and attaches checks that return a problem
 * text, or an empty string when the values are acceptable.
 */
#include "game/quests/quests_config.h"

#include <cmath>
#include <string>

#include "engine/reflect/type_builder.h"
#include "game/quests/quest.h"

namespace flockguard {
namespace {

// An empty entry is refused because GiveQuest throws on a null quest. Asking for more quests than
// the pool has is not refused here; QuestSet lowers the count with a warning.
std::string PoolProblem(const QuestsTypeInfo& info) {
  for (const auto& quest : info.quests)
    if (quest == nullptr) return "\"Quests\" holds an empty entry: name a quest asset";
  if (info.refusedTimeSeconds == 0)
    return "\"RefusedTimeSeconds\" must be at least 1, or the set is handed out anew at every look";
  return {};
}

std::string ConfigProblem(const QuestsConfig& config) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too.
  if (!(config.updateQuestsTime > 0) || !std::isfinite(config.updateQuestsTime))
    return "\"UpdateQuestsTime\" must be a positive number of seconds";
  return {};
}

}  // namespace

FG_DEFINE_TYPE(QuestsTypeInfo) {
  type.Field("Quests", &QuestsTypeInfo::quests)
      .Field("RefusedTimeSeconds", &QuestsTypeInfo::refusedTimeSeconds)
      .Field("AddedQuestCount", &QuestsTypeInfo::addedQuestCount)
      .Check(&PoolProblem);
}

FG_DEFINE_TYPE(QuestsConfig) {
  type.Field("DailyQuests", &QuestsConfig::dailyQuests)
      .Field("WeeklyQuests", &QuestsConfig::weeklyQuests)
      .Field("UpdateQuestsTime", &QuestsConfig::updateQuestsTime)
      .Field("ScriptablesResourcesPath", &QuestsConfig::scriptablesResourcesPath)
      .Check(&ConfigProblem);
}

}  // namespace flockguard
