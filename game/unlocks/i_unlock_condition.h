#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// One thing that must hold before an item unlocks, picked by the designer.
class IUnlockCondition : public engine::Reflected {
  FG_REFLECTED(IUnlockCondition, engine::Reflected)

 public:
  virtual bool IsMatch() const = 0;
};

}  // namespace flockguard
