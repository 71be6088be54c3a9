/*
 * Hands its assigned quest to QuestManager when Give is called, directly or by its registered
 * name; without a quest it logs a warning and stops.
 */
#include "game/quests/add_quest.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/quests/quest.h"
#include "game/quests/quest_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(AddQuest) {
  type.Field("SO", &AddQuest::so).Method("Give", &AddQuest::Give);
}

void AddQuest::Give() {
  if (so == nullptr) {
    engine::Log::Warning("AddQuest on '{}' has no quest to give", gameObject().name());
    return;
  }
  QuestManager::GiveQuest(so);
}

}  // namespace flockguard
