/*
 * Creates a single persistent object whose endless routine drives QuestManager::Tick.
 */
#include "game/quests/quests_updater.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/meta_game_config.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quests_config.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestsUpdater) {}

QuestsUpdater* QuestsUpdater::CreateIfEnabled(engine::World& world) {
  if (!MetaGameConfig::Instance().EnableQuests()) return nullptr;
  // Returning the running one keeps a second call from adding another ticker.
  if (auto* running = world.FindObjectOfType<QuestsUpdater>(true)) return running;
  engine::GameObject& object = world.CreateGameObject(OBJECT_NAME);
  world.DontDestroyOnLoad(object);
  return &object.AddComponent<QuestsUpdater>();
}

void QuestsUpdater::OnEnable() {
  StartRoutine(Ticking());
}

engine::Routine QuestsUpdater::Ticking() {
  for (;;) {
    // The interval is read again on each pass, so a changed setting applies from the next wait.
    co_await engine::WaitSeconds{QuestsConfig::Instance().updateQuestsTime};
    const double now = engine::Time::time();
    // The measured time is passed, not the interval: a 0.9 s wait that ends after 0.92 s ages
    // quests by 0.92.
    QuestManager::Tick(static_cast<float>(now - last_));
    last_ = now;
  }
}

}  // namespace flockguard
