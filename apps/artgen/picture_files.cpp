/*
 * Turns one recipe into a PNG and a sprite JSON that refers to it.
 */
#include "apps/artgen/picture_files.h"

#include "apps/artgen/file_writer.h"
#include "apps/artgen/png_writer.h"
#include "apps/artgen/sprite_asset.h"

namespace flockguard::artgen {

std::string PictureFileName(const PictureRecipe& recipe) {
  return recipe.name + ".png";
}

std::string SpriteFileName(const PictureRecipe& recipe) {
  return recipe.name + ".sprite.json";
}

bool WritePictureFiles(const PictureRecipe& recipe, const std::filesystem::path& folder,
                       std::string_view contentFolder, std::string& error) {
  // The generic form uses forward slashes on each platform, as in ui/icon_hand.png.
  const std::string texturePath =
      (std::filesystem::path(contentFolder) / PictureFileName(recipe)).generic_string();
  const std::string sprite = SpriteAssetJson(texturePath, recipe.width, recipe.height);
  // The sprite is skipped when the picture fails, so `error` keeps that message. If only the
  // sprite fails, the new picture stays.
  return WriteFileBytes(folder / PictureFileName(recipe), EncodePng(recipe.Render()), error) &&
         WriteFileBytes(folder / SpriteFileName(recipe), {sprite.begin(), sprite.end()}, error);
}

}  // namespace flockguard::artgen
