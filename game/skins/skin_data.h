#pragma once

#include <memory>
#include <string>

#include "engine/reflect/asset.h"
#include "game/meta/i_price.h"

namespace engine {
class Material;
class Sprite;
class Template;
}  // namespace engine

namespace flockguard {

// One skin of the character, as the skin store and its rewards name it.
class SkinData final : public engine::Asset {
  FG_REFLECTED(SkinData, engine::Asset)

 public:
  // The asset's file name without its extension.
  std::string Name() const;

  std::shared_ptr<engine::Sprite> icon;
  std::unique_ptr<IPrice> shopDefaultPrice;
  // What a wearer puts on: its body's material (none keeps the body as modelled) and the
  // objects made on its head (none adds nothing).
  std::shared_ptr<engine::Material> bodyMaterial;
  std::shared_ptr<engine::Template> accessory;
};

}  // namespace flockguard
