#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/artgen/canvas.h"

namespace flockguard::artgen {

// How one interface picture is drawn: layers of shapes painted, in order, over a transparent
// canvas whose matte suits the picture's edge colour.
struct PictureRecipe {
  std::string name;  // "icon_hand": the picture is icon_hand.png
  int width = 256;
  int height = 256;
  glm::vec3 matte{1, 1, 1};
  std::function<void(Canvas&)> draw;

  Canvas Render() const;
};

// Every interface picture of the game: the icons, the panels, then the skins.
std::vector<PictureRecipe> InterfacePictures();

}  // namespace flockguard::artgen
