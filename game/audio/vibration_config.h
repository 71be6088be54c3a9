#pragma once

#include <memory>

#include "game/audio/vibration_backend.h"
#include "game/framework/object_config.h"

namespace flockguard {

// The vibration backend of the device; none means no vibration.
class VibrationConfig final : public ObjectConfig<VibrationConfig> {
  FG_REFLECTED(VibrationConfig, ObjectConfig<VibrationConfig>)

 public:
  std::unique_ptr<IVibrationBackend> vibration;
};

}  // namespace flockguard
