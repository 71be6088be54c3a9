#pragma once

#include "game/framework/object_config.h"

namespace flockguard {

// The meta layer's switches. Every part of it is off while the meta game is.
class MetaGameConfig final : public ObjectConfig<MetaGameConfig> {
  FG_REFLECTED(MetaGameConfig, ObjectConfig<MetaGameConfig>)

 public:
  bool EnableMetaGame() const { return enableMetaGame_; }
  bool EnableQuests() const { return enableMetaGame_ && enableQuests_; }
  bool EnableStickyFactor() const { return enableMetaGame_ && enableStickyFactor_; }
  bool EnableSkinsShop() const { return enableMetaGame_ && enableSkinsShop_; }

 private:
  bool enableMetaGame_ = true;
  bool enableQuests_ = true;
  bool enableStickyFactor_ = false;
  bool enableSkinsShop_ = true;
};

}  // namespace flockguard
