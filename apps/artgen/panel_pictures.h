#pragma once

#include <vector>

#include "apps/artgen/picture_recipe.h"

namespace flockguard::artgen {

// The white pictures the interface tints: button face and frame, ability bar, slider fill, the
// soft disc of particles, and the popups' panel, wide button and round badge.
std::vector<PictureRecipe> PanelPictures();

}  // namespace flockguard::artgen
