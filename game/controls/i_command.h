#pragma once

#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace flockguard {

// What an input reader does for a gesture or a key, picked by the designer.
class ICommand : public engine::Reflected {
  FG_REFLECTED(ICommand, engine::Reflected)

 public:
  virtual void Execute() = 0;
};

}  // namespace flockguard
