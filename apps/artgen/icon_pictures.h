#pragma once

#include <vector>

#include "apps/artgen/picture_recipe.h"

namespace flockguard::artgen {

// The glyphs: the ability icons (hand, laser, scale up and down, mine) and the pointing hand of
// the tutorial hint, 256 x 256, white in a dark outline.
std::vector<PictureRecipe> IconPictures();

}  // namespace flockguard::artgen
