#pragma once

#include <vector>

#include "apps/artgen/picture_recipe.h"

namespace flockguard::artgen {

// The skins popup's pictures of the walker skins, 256 x 256: a walker from the front in its
// skin's colour, wearing its hat or accessory, in the glyphs' dark outline.
std::vector<PictureRecipe> SkinPictures();

}  // namespace flockguard::artgen
