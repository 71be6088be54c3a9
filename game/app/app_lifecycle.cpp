#include "game/app/app_lifecycle.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "game/analytics/variable_tracker.h"
#include "game/daily/daily_reward.h"
#include "game/meta/meta_game_config.h"
#include "game/quests/quest_manager.h"
#include "game/session/session.h"

namespace flockguard {

FG_DEFINE_TYPE(AppLifecycle) {}

AppLifecycle* AppLifecycle::Create(engine::World& world) {
  if (auto* running = world.FindObjectOfType<AppLifecycle>(true)) return running;
  engine::GameObject& object = world.CreateGameObject(OBJECT_NAME);
  world.DontDestroyOnLoad(object);
  return &object.AddComponent<AppLifecycle>();
}

void AppLifecycle::Awake() {
  listener_ = engine::Application::AddPauseListener(
      [this](bool inBackground) { OnApplicationPause(inBackground); });
}

// A world torn down destroys its objects without callbacks: the listener goes with the object.
AppLifecycle::~AppLifecycle() {
  engine::Application::RemovePauseListener(listener_);
}

void AppLifecycle::OnDestroy() {
  if (Session* session = held_.get()) session->GameTime().Release(*this);
}

void AppLifecycle::OnApplicationPause(bool paused) {
  if (!paused) {
    if (Session* session = held_.get()) session->GameTime().Release(*this);
    held_.reset();
    return;
  }
  // A phone may end a process in the background without a word: all must be on disk now.
  if (Session* session = Session::Instance()) {
    held_ = session;
    session->GameTime().Hold(*this);
  }
  StorePendingValues();
  if (MetaGameConfig::Instance().EnableStickyFactor() && !DailyReward::CanEarn())
    DailyReward::ScheduleReminder();
}

void AppLifecycle::StorePendingValues() {
  VariableTracker::SaveAllDirty();
  if (MetaGameConfig::Instance().EnableQuests()) QuestManager::SaveQuestsData();
  // What an earlier write could not store is tried again at once, not a second later.
  if (engine::PreferenceStore* store = engine::Preferences::Current()) store->Retry();
}

}  // namespace flockguard
