// flockguard-artgen: draws the game's interface pictures (icons, buttons, bars) from
// signed-distance shapes and writes them as PNG files with their Sprite assets, the same bytes
// on every run.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "apps/artgen/picture_files.h"
#include "apps/artgen/picture_recipe.h"

// Exits with 1 if any picture failed, but still tries the rest, so one run reports each failure.
int main(int argc, char** argv) {
  CLI::App app("Draws the game's interface pictures as PNG files with Sprite assets",
               "flockguard-artgen");
  // This default and the one for --content-path describe the same folder: files land in content/ui
  // and sprites name them as ui/<name>.png. Changing one option does not change the other.
  std::filesystem::path folder = "content/ui";
  app.add_option("-o,--out", folder, "Folder to write the pictures to")->capture_default_str();
  std::string contentFolder = "ui";
  app.add_option("--content-path", contentFolder,
                 "Where the folder is inside the content folder, for the sprites to name their "
                 "pictures by")
      ->capture_default_str();
  bool list = false;
  app.add_flag("-l,--list", list, "List the pictures without writing them");
  // Returns from main on a bad option, and after --help too, so nothing below runs in those cases.
  CLI11_PARSE(app, argc, argv);

  int failures = 0;
  for (const flockguard::artgen::PictureRecipe& recipe : flockguard::artgen::InterfacePictures()) {
    // Listing reads only the recipe's fields: nothing is rendered and no folder is made.
    if (list) {
      std::printf("%-20s %4d x %d\n", recipe.name.c_str(), recipe.width, recipe.height);
      continue;
    }
    std::string error;
    if (!flockguard::artgen::WritePictureFiles(recipe, folder, contentFolder, error)) {
      std::fprintf(stderr, "flockguard-artgen: %s\n", error.c_str());
      ++failures;
      continue;
    }
    std::printf("%s (%d x %d)\n",
                (folder / flockguard::artgen::PictureFileName(recipe)).string().c_str(),
                recipe.width, recipe.height);
  }
  return failures == 0 ? 0 : 1;
}
