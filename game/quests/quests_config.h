#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_info.h"
#include "game/framework/object_config.h"

namespace flockguard {

class Quest;

// One set of quests of the quests popup (the daily or the weekly one): its pool, how often it is
// handed out anew and how many quests each time.
struct QuestsTypeInfo {
  FG_RECORD(QuestsTypeInfo)

 public:
  std::vector<std::shared_ptr<Quest>> quests;
  std::uint32_t refusedTimeSeconds = 86'400;
  std::uint32_t addedQuestCount = 0;
};

class QuestsConfig final : public ObjectConfig<QuestsConfig> {
  FG_REFLECTED(QuestsConfig, ObjectConfig<QuestsConfig>)

 public:
  using QuestsTypeInfo = flockguard::QuestsTypeInfo;

  QuestsTypeInfo dailyQuests;
  QuestsTypeInfo weeklyQuests;
  // Seconds of game time between two ticks of the held quests.
  float updateQuestsTime = 0.9f;
  // The resource folder a stored quest is loaded from by its name.
  std::string scriptablesResourcesPath = "Quests";
};

}  // namespace flockguard
