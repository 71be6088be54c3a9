/*
 * Runs a recipe's draw function on a fresh canvas, and joins the three groups of recipes into one
 * list.
 */
#include "apps/artgen/picture_recipe.h"

#include "apps/artgen/icon_pictures.h"
#include "apps/artgen/panel_pictures.h"
#include "apps/artgen/skin_pictures.h"

namespace flockguard::artgen {

Canvas PictureRecipe::Render() const {
  Canvas canvas(width, height, matte);
  // Calling an empty std::function would throw; without one the canvas stays blank.
  if (draw) draw(canvas);
  return canvas;
}

std::vector<PictureRecipe> InterfacePictures() {
  std::vector<PictureRecipe> pictures = IconPictures();
  for (PictureRecipe& panel : PanelPictures())
    pictures.push_back(std::move(panel));
  for (PictureRecipe& skin : SkinPictures())
    pictures.push_back(std::move(skin));
  return pictures;
}

}  // namespace flockguard::artgen
