#include "game/app/app_setup.h"

#include "engine/platform/application.h"
#include "engine/reflect/type_builder.h"
#include "game/app/application_config.h"

namespace flockguard {

FG_DEFINE_TYPE(ApplicationConfig) {
  type.Field("TargetFrameRate", &ApplicationConfig::targetFrameRate_);
}

void AppSetup::Init() {
  engine::Application::set_targetFrameRate(ApplicationConfig::Instance().targetFrameRate());
}

}  // namespace flockguard
