/*
 * Builds the text in an ordered JSON object, so the keys come out as inserted, and ends it with a
 * newline.
 */
#include "apps/artgen/sprite_asset.h"

#include <nlohmann/json.hpp>

namespace flockguard::artgen {

std::string SpriteAssetJson(std::string_view texturePath, int width, int height) {
  nlohmann::ordered_json sprite;
  sprite["$type"] = "Sprite";
  sprite["texture"] = {{"$asset", std::string(texturePath)}};
  sprite["rect"] = {0, 0, width, height};
  return sprite.dump(2) + "\n";
}

}  // namespace flockguard::artgen
