#pragma once

#include <string>

#include "engine/reflect/asset.h"

namespace flockguard {

// One visual theme of the game; the asset itself is its identity.
class VisualData : public engine::Asset {
  FG_REFLECTED(VisualData, engine::Asset)

 public:
  // The asset's file name without its extension.
  std::string Name() const;
};

}  // namespace flockguard
