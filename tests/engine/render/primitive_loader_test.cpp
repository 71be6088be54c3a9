// Built-in meshes named by ".primitive" content files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <fstream>

#include "engine/assets/asset_database.h"
#include "engine/log/log.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "tests/support/engine/log_capture.h"

namespace engine {
namespace {

// Gives each test its own content folder on disk, an asset database rooted there and a capture of
// the log.
class PrimitiveLoaderTest : public ::testing::Test {
 protected:
  PrimitiveLoaderTest() { std::filesystem::create_directories(root / "meshes"); }
  ~PrimitiveLoaderTest() override { std::filesystem::remove_all(root); }

  // The temporary stream closes at the end of the statement, so the file is complete before a test
  // loads it.
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / path) << text;
  }

  // Must stay declared before `assets`, which is initialised from it. The process id keeps
  // parallel runs apart.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("fg_primitives_" + std::to_string(::getpid()));
  AssetDatabase assets{root};
  LogCapture log;
};

TEST_F(PrimitiveLoaderTest, AFileNamingABuiltInMeshSharesThatMesh) {
  Write("meshes/box.primitive", "Cube\n");
  Write("meshes/ball.primitive", "  Sphere ");
  // Comparing pointers shows the mesh is shared, not an equal copy; the newline and spaces around
  // the names are ignored.
  EXPECT_EQ(assets.Load<Mesh>("meshes/box.primitive"), Primitives::Get(PrimitiveType::Cube));
  EXPECT_EQ(assets.Load<Mesh>("meshes/ball.primitive"), Primitives::Get(PrimitiveType::Sphere));
}

TEST_F(PrimitiveLoaderTest, AnUnknownNameIsReportedWithTheFileAndTheChoices) {
  Write("meshes/odd.primitive", "Teapot");
  EXPECT_EQ(assets.Load<Mesh>("meshes/odd.primitive"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "meshes/odd.primitive"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "\"Teapot\" is not a built-in mesh (Cube, Sphere"), 1);
}

}  // namespace
}  // namespace engine
