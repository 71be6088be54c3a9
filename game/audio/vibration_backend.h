#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// How the device makes one short vibration; chosen by designers in VibrationConfig.
class IVibrationBackend : public engine::Reflected {
  FG_REFLECTED(IVibrationBackend, engine::Reflected)

 public:
  virtual void VibratePeek() = 0;
};

}  // namespace flockguard
