#pragma once

#include <vector>

#include "apps/artgen/picture_recipe.h"

namespace flockguard::artgen {

// The glyphs, 256 x 256, white in a dark outline: the ability icons (hand, laser, scale up and
// down, mine), the pointing hand of the tutorial hint, and the popups' star, coin, settings gear,
// tick, level flag and the skins' lock.
std::vector<PictureRecipe> IconPictures();

}  // namespace flockguard::artgen
