#pragma once

#include "engine/reflect/asset.h"

namespace flockguard {

// One value shared through an asset. Nobody is told when it changes: readers read it when they
// need it.
template <typename T>
class GameVariableBase : public engine::Asset {
 public:
  T Value{};

 protected:
  GameVariableBase() = default;
};

}  // namespace flockguard
