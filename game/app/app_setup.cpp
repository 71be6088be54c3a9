/*
 * Carries the frame rate setting to the engine, then sets up the long-lived helpers in the current
 * world.
 */
#include "game/app/app_setup.h"

#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "game/app/app_lifecycle.h"
#include "game/app/application_config.h"
#include "game/quests/quests_updater.h"

namespace flockguard {

FG_DEFINE_TYPE(ApplicationConfig) {
  type.Field("TargetFrameRate", &ApplicationConfig::targetFrameRate_);
}

void AppSetup::Init() {
  engine::Application::set_targetFrameRate(ApplicationConfig::Instance().targetFrameRate());
  // Create returns a running AppLifecycle if there is one, so repeating Init adds no second.
  AppLifecycle::Create(engine::World::Current());
  QuestsUpdater::CreateIfEnabled(engine::World::Current());
}

}  // namespace flockguard
