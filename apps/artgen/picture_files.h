#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "apps/artgen/picture_recipe.h"

namespace flockguard::artgen {

// Renders `recipe` into `folder` as <name>.png, with the Sprite asset <name>.sprite.json beside
// it; `contentFolder` is the content path of `folder` ("ui"), by which the sprite names its
// picture. False, with `error` naming the file, when a file cannot be written.
bool WritePictureFiles(const PictureRecipe& recipe, const std::filesystem::path& folder,
                       std::string_view contentFolder, std::string& error);

// The file names WritePictureFiles gives a picture and its sprite.
std::string PictureFileName(const PictureRecipe& recipe);
std::string SpriteFileName(const PictureRecipe& recipe);

}  // namespace flockguard::artgen
