/*
 * Writes the interface pictures into scratch folders and checks what lands there. One test loads
 * each written sprite through an asset database rooted at the scratch folder and compares its
 * texture with the recipe's own render. The other two put an obstacle on disk first, then expect
 * WritePictureFiles to return false and to name the obstacle in its error string.
 */
#include "apps/artgen/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard::artgen {
namespace {

namespace fs = std::filesystem;

TEST(PictureFilesTest, EverySpriteLoadsInTheEngineAsItsWholePicture) {
  engine::ScratchDir content;
  for (const PictureRecipe& recipe : InterfacePictures()) {
    std::string error;
    // The folder on disk and the second "ui" must agree: the database below is rooted at the
    // scratch folder, so it finds these files under "ui/".
    ASSERT_TRUE(WritePictureFiles(recipe, content.path() / "ui", "ui", error)) << error;
  }
  engine::AssetDatabase assets(content.path());
  for (const PictureRecipe& recipe : InterfacePictures()) {
    SCOPED_TRACE(recipe.name);
    std::vector<std::string> problems;
    const auto sprite = std::static_pointer_cast<engine::Sprite>(
        assets.Load("ui/" + SpriteFileName(recipe), engine::Sprite::StaticType(), problems));
    ASSERT_TRUE(sprite) << (problems.empty() ? "" : problems.front());
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->texture->path(), "ui/" + PictureFileName(recipe));
    EXPECT_EQ(sprite->texture->width(), recipe.width);
    EXPECT_EQ(sprite->texture->height(), recipe.height);
    EXPECT_EQ(sprite->uvRect(), engine::Vector4(0, 0, 1, 1));
    // The engine keeps row 0 at the bottom: its middle row is the canvas's middle row.
    const Canvas canvas = recipe.Render();
    const int x = recipe.width / 2, y = recipe.height / 2;
    // The row is flipped between the two: at a height of 64, canvas row 32 is engine row 31. The
    // tolerance is one step of an 8-bit channel.
    EXPECT_NEAR(sprite->texture->GetPixel(x, recipe.height - 1 - y).a, canvas.Pixel(x, y).a,
                1.0f / 255);
  }
}

TEST(PictureFilesTest, AFailedWriteSaysWhichFileAndLeavesNoPartOfIt) {
  engine::ScratchDir folder;
  const PictureRecipe recipe = InterfacePictures().front();
  // A folder where the picture should go cannot be replaced by it.
  fs::create_directories(folder.path() / PictureFileName(recipe));
  std::string error;
  EXPECT_FALSE(WritePictureFiles(recipe, folder.path(), "ui", error));
  EXPECT_NE(error.find(PictureFileName(recipe)), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(folder.path() / PictureFileName(recipe)));
  // The sprite must not appear without the picture it refers to.
  EXPECT_FALSE(fs::exists(folder.path() / SpriteFileName(recipe)));
  // A partly written file under a temporary name would show up here too.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), PictureFileName(recipe)) << "left behind";
}

TEST(PictureFilesTest, AFolderThatCannotBeMadeIsNamed) {
  engine::ScratchDir scratch;
  // The temporary stream closes at the end of this statement, so a regular file stands where a
  // parent folder is needed before the call starts.
  std::ofstream(scratch.path() / "not_a_folder") << "x";
  std::string error;
  EXPECT_FALSE(WritePictureFiles(InterfacePictures().front(),
                                 scratch.path() / "not_a_folder" / "ui", "ui", error));
  EXPECT_NE(error.find("not_a_folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace flockguard::artgen
