/*
 * Holds the frame rate that AppSetup::Init passes to the engine at start.
 */
#pragma once

#include "game/framework/object_config.h"

namespace flockguard {

// Application-wide settings.
class ApplicationConfig final : public ObjectConfig<ApplicationConfig> {
  FG_REFLECTED(ApplicationConfig, ObjectConfig<ApplicationConfig>)

 public:
  int targetFrameRate() const { return targetFrameRate_; }

 private:
  // Applies unless the reflected TargetFrameRate field is set.
  int targetFrameRate_ = 60;
};

}  // namespace flockguard
