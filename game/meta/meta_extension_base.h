#pragma once

#include "engine/reflect/asset.h"

namespace flockguard {

// Extra designer data that a meta item (a skin, a shop entry) may carry for its views.
class MetaExtensionBase : public engine::Asset {
  FG_REFLECTED(MetaExtensionBase, engine::Asset)

 protected:
  MetaExtensionBase() = default;
};

}  // namespace flockguard
