#pragma once

#include <memory>

#include "game/meta/meta_extension_base.h"

namespace engine {
class Sprite;
}

namespace flockguard {

// An icon and a background for a meta item's views.
class SimpleMetaDisplay final : public MetaExtensionBase {
  FG_REFLECTED(SimpleMetaDisplay, MetaExtensionBase)

 public:
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> background;
};

}  // namespace flockguard
