#pragma once

#include <memory>
#include <string>

#include "engine/reflect/asset.h"
#include "game/meta/i_price.h"

namespace engine {
class Sprite;
}

namespace flockguard {

// One skin of the character, as the skin store and its rewards name it.
class SkinData final : public engine::Asset {
  FG_REFLECTED(SkinData, engine::Asset)

 public:
  // The asset's file name without its extension.
  std::string Name() const;

  std::shared_ptr<engine::Sprite> icon;
  std::unique_ptr<IPrice> shopDefaultPrice;
};

}  // namespace flockguard
