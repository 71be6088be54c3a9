#pragma once

#include "game/framework/object_config.h"

namespace flockguard {

// Application-wide settings.
class ApplicationConfig final : public ObjectConfig<ApplicationConfig> {
  FG_REFLECTED(ApplicationConfig, ObjectConfig<ApplicationConfig>)

 public:
  int targetFrameRate() const { return TargetFrameRate; }

 private:
  int TargetFrameRate = 60;
};

}  // namespace flockguard
