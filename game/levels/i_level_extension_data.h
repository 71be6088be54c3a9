#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// Something a level adds to the scene while it is played (a background, fog, a sky).
class ILevelExtensionData : public engine::Reflected {
  FG_REFLECTED(ILevelExtensionData, engine::Reflected)

 public:
  virtual void Apply() = 0;
  virtual void Clear() = 0;
};

}  // namespace flockguard
