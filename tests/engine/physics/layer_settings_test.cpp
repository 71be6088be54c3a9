/*
 * Checks layer names, the collision matrix and masks, from JSON text to their effect on falling
 * bodies. Tests write a settings file into a temporary directory, load it through the physics
 * world, and read the outcome from the static LayerMask. Masks are also read and written on their
 * own with the field codec, which needs the names loaded first. A refused file must leave the
 * previous settings in force, and the fixture puts the defaults back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/collision_mask.h"
#include "engine/physics/layer_mask.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/write_context.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

class LayerSettingsTest : public PhysicsTest {
 protected:
  // The settings are static and would reach the next test. remove_all accepts a directory that was
  // never made, as in tests that write no file.
  ~LayerSettingsTest() override {
    LayerMask::SetSettings(LayerSettings());
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path Write(const std::string& text) {
    // Names of parameterised tests contain a slash, so the path can be several levels deep.
    std::filesystem::create_directories(dir);
    const auto file = dir / "layers.json";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
  }
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("fg_layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(LayerSettingsTest, AFileNamesLayersAndKeepsIgnoredPairsApart) {
  // A name's place in the array is its layer number: "Player" is 2 and "Enemy" is 3, which gives
  // the mask 4 + 8 = 12. The empty string leaves layer 1 without a name.
  ASSERT_TRUE(physics.LoadLayerSettings(
      Write(R"({"layers": ["Default", "", "Player", "Enemy"], "ignore": [["Player", "Enemy"]]})")));
  EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 3);
  EXPECT_EQ(LayerMask::NameToLayer("Nobody"), -1);
  EXPECT_EQ(LayerMask::LayerToName(2), "Player");
  EXPECT_EQ(LayerMask::LayerToName(1), "");
  // Past the last of the 32 layers the answer is an empty name, the same as for an unnamed layer.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask("Player", "Enemy"), (1u << 2) | (1u << 3));
  const LayerSettings& settings = LayerMask::settings();
  EXPECT_FALSE(settings.Collide(2, 3));
  // The file gives the pair in one order, and it holds in both.
  EXPECT_FALSE(settings.Collide(3, 2));
  EXPECT_TRUE(settings.Collide(2, 2));
  EXPECT_TRUE(settings.Collide(0, 3));

  // The matrix acts on bodies: an enemy falls through a player's platform.
  Box("Platform", Vector3(0, -0.5f, 0), Vector3(4, 1, 4)).set_layer(2);
  GameObject& enemy = Ball("Enemy", Vector3(0, 1, 0), 0.5f);
  enemy.set_layer(3);
  Step(60);
  EXPECT_LT(enemy.transform().position().y, -1);
}

TEST_F(LayerSettingsTest, AMissingFileMeansDefaultsWithEverythingColliding) {
  // A file that does not exist counts as success, unlike one that cannot be understood.
  EXPECT_TRUE(physics.LoadLayerSettings(dir / "absent.json"));
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::settings().collides[5], ~0u);
}

TEST_F(LayerSettingsTest, AMaskIsReadFromLayerNamesOrBitsAndWrittenBackAsNames) {
  ASSERT_TRUE(
      physics.LoadLayerSettings(Write(R"({"layers": ["Default", "", "Player", "Enemy"]})")));
  ReadContext context("unit.json");
  CollisionMask mask;
  EXPECT_TRUE(
      FieldCodec<CollisionMask>::Read(Json::parse(R"(["Player", "Enemy"])"), mask, context));
  EXPECT_EQ(mask.value, (1u << 2) | (1u << 3));
  EXPECT_TRUE(mask.Contains(3));
  EXPECT_FALSE(mask.Contains(0));
  WriteContext writer;
  EXPECT_EQ(FieldCodec<CollisionMask>::Write(mask, writer), Json::parse(R"(["Player", "Enemy"])"));

  // A number is taken as the bits themselves: 2 is 1 << 1, layer 1 alone.
  EXPECT_TRUE(FieldCodec<CollisionMask>::Read(Json(2), mask, context));
  EXPECT_EQ(mask.value, 2u);
  // Layer 1 has no name, so only the bits keep it.
  EXPECT_EQ(FieldCodec<CollisionMask>::Write(mask, writer), Json(2));
  EXPECT_FALSE(context.HasErrors());
}

TEST_F(LayerSettingsTest, AnUnknownLayerNameInAMaskIsReportedWhereAndKeepsTheOldMask) {
  ReadContext context("unit.json");
  // Bits 0 and 2. Had "Default" been applied before "Nobody" failed, the mask would be 1, so 5
  // shows that nothing was stored halfway.
  CollisionMask mask{5};
  EXPECT_FALSE(
      FieldCodec<CollisionMask>::Read(Json::parse(R"(["Default", "Nobody"])"), mask, context));
  EXPECT_EQ(mask.value, 5u);
  ASSERT_EQ(context.errors().size(), 1u);
  // The "/1" is the position of the bad entry in the array, counted from zero.
  EXPECT_NE(context.errors()[0].find("unit.json: /1: \"Nobody\" is not a named collision layer"),
            std::string::npos)
      << context.errors()[0];
}

struct BadFile {
  const char* name;
  const char* text;
  const char* message;  // part of the error
};

class BadLayerFileTest : public LayerSettingsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadLayerFileTest, IsRefusedNamingWhereAndTheSettingsStay) {
  // A name the defaults lack, so that settings left alone can be told from settings reset to
  // defaults.
  LayerSettings before;
  before.names[4] = "Kept";
  LayerMask::SetSettings(before);
  EXPECT_FALSE(physics.LoadLayerSettings(Write(GetParam().text)));
  EXPECT_EQ(log.Count(LogLevel::Error, GetParam().message), 1) << GetParam().text;
  // Exactly one logged error names the file, so a single fault is not reported repeatedly.
  EXPECT_EQ(log.Count(LogLevel::Error, "layers.json"), 1);
  EXPECT_EQ(LayerMask::NameToLayer("Kept"), 4);
}

// Each row breaks one rule and expects either the path of the bad value or a phrase that explains
// it. The last lists "0" to "32", which is 33 names, one more than fits.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLayerFileTest,
    ::testing::Values(
        BadFile{"LayersNotAnArray", R"({"layers": "Default"})", "$.layers"},
        BadFile{"NameNotAString", R"({"layers": ["A", 3]})", "$.layers[1]"},
        BadFile{"NameTwice", R"({"layers": ["A", "A"]})", "given twice"},
        BadFile{"IgnoreUnknownLayer", R"({"layers": ["A"], "ignore": [["A", "B"]]})",
                "no layer is named \"B\""},
        BadFile{"IgnoreNotAPair", R"({"layers": ["A"], "ignore": [["A"]]})", "$.ignore[0]"},
        BadFile{"NotJson", R"({"layers": [)", "line"},
        BadFile{
            "TooManyLayers",
            R"({"layers": ["0","1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16","17","18","19","20","21","22","23","24","25","26","27","28","29","30","31","32"]})",
            "at most 32"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::test
