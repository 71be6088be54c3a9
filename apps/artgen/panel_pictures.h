#pragma once

#include <vector>

#include "apps/artgen/picture_recipe.h"

namespace flockguard::artgen {

// The white pictures the interface tints: button face and frame, ability bar, slider fill and
// the soft disc of particles.
std::vector<PictureRecipe> PanelPictures();

}  // namespace flockguard::artgen
