#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// Something given to the player, picked by the designer.
class IReward : public engine::Reflected {
  FG_REFLECTED(IReward, engine::Reflected)

 public:
  virtual void TakeReward() = 0;
  // Whether taking it would give anything; a purchase asks before it pays.
  virtual bool CanTakeReward() const { return true; }
};

}  // namespace flockguard
