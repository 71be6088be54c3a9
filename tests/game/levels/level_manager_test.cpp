// The level loop's sequence: which level an index gives, how the stored index advances and is
// kept in range, and the building of levels by the scene's generators.
#include "game/levels/level_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/content_validator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/skybox.h"
#include "game/analytics/variable_tracker.h"
#include "game/framework/object_config.h"
#include "game/levels/level_data_base.h"
#include "game/levels/level_generator.h"
#include "game/levels/levels_config.h"
#include "game/persistence/save_system.h"
#include "tests/support/game/level_fixture.h"
#include "tests/support/game/loop_fixture.h"

namespace flockguard::test::level_manager_test {
namespace {

using LevelManagerTest = LoopTest;

// A null level gives "none", so a failed expectation prints readable text instead of dereferencing
// a null pointer.
std::string NameOf(const std::shared_ptr<LevelDataBase>& level) {
  return level ? level->path() : "none";
}

// One scene object holding both the generator and the manager, which finds the generator by its
// id. There are no enclosing brackets, so a test can append further objects after a comma, as the
// fog test does with its camera.
constexpr const char* kManager = R"({"id": "manager", "name": "Levels", "components": [
    {"type": "SimpleLevelGenerator", "id": "generator"},
    {"type": "LevelManager", "fields": {"Generators": [{"$ref": "generator"}]}}]})";

struct MappingCase {
  int index;
  const char* level;
};

class LevelMapping : public LevelManagerTest, public ::testing::WithParamInterface<MappingCase> {};

// Past the tutorials the index wraps over the main levels: 5 gives (5 - 2) % 3 = 0, Main0, and 10
// gives (10 - 2) % 3 = 2, Main2. The next level of index - 1 and the preview of index + 1 must
// agree with the direct lookup; for index 0 the next level is asked for with -1.
TEST_P(LevelMapping, TwoTutorialsThenThreeMainLevelsInACycle) {
  TemplateLevels(2, 3);
  EXPECT_EQ(NameOf(LevelsConfig::Instance().LevelAt(GetParam().index)), GetParam().level);
  EXPECT_EQ(NameOf(LevelManager::NextLevelData(GetParam().index - 1)), GetParam().level);
  EXPECT_EQ(NameOf(LevelManager::PreviewLevelData(GetParam().index + 1)), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(
    TwoAndThree, LevelMapping,
    ::testing::Values(MappingCase{0, "levels/Tutorial0.json"},
                      MappingCase{1, "levels/Tutorial1.json"}, MappingCase{2, "levels/Main0.json"},
                      MappingCase{3, "levels/Main1.json"}, MappingCase{4, "levels/Main2.json"},
                      MappingCase{5, "levels/Main0.json"}, MappingCase{10, "levels/Main2.json"}));

// The preview looks one index back, so 0 asks for level -1, which is refused with an exception
// rather than wrapped to the last level.
TEST_F(LevelManagerTest, AnIndexBelowZeroHasNoLevel) {
  TemplateLevels(2, 3);
  EXPECT_THROW(LevelManager::PreviewLevelData(0), std::out_of_range);
}

// One unlock: the index stored before it, what listeners hear while it runs, and the index left in
// the store.
struct UnlockCase {
  const char* name;
  int storedIndex;
  std::vector<int> changes;  // LevelIndexChanged, in order
  int indexAfter;
};

class UnlockNextLevel : public LevelManagerTest,
                        public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockNextLevel, StoresEachStepAndCountsThePass) {
  TemplateLevels(2, 3);
  SaveSystem::Save(LevelManager::LEVEL_INDEX_KEY, GetParam().storedIndex);
  // The real index starts at the same 7 in each case and must end at 8, whether or not the level
  // index wraps.
  SaveSystem::Save(LevelManager::REAL_LEVEL_INDEX_KEY, 7);
  std::vector<int> changes;
  DisposeContainer listening =
      LevelManager::LevelIndexChanged.Add([&](int value) { changes.push_back(value); });

  LevelManager::UnlockNextLevel();
  // The event belongs to the class and outlives the test, while the lambda refers to a local
  // vector, so it is removed before that vector goes out of scope.
  listening.Invoke();

  EXPECT_EQ(changes, GetParam().changes);
  // The key is spelled out here although it was saved through the constant. Changing the
  // constant's text would cut players off from their saved progress, and this line would then
  // fail.
  EXPECT_EQ(store->GetInt("LevelIndex"), GetParam().indexAfter);
  EXPECT_EQ(LevelManager::LevelIndex(), GetParam().indexAfter);
  EXPECT_EQ(store->GetInt("RealLevelIndex"), 8) << "the passes never wrap";
}

// With two tutorials and three main levels the last index is 4. Unlocking from there first
// announces 5, one past the end, and then 2, the first main level, so the tutorials are not played
// again.
INSTANTIATE_TEST_SUITE_P(TwoAndThree, UnlockNextLevel,
                         ::testing::Values(UnlockCase{"FirstTutorial", 0, {1}, 1},
                                           UnlockCase{"LastTutorial", 1, {2}, 2},
                                           UnlockCase{"MiddleMain", 3, {4}, 4},
                                           UnlockCase{"LastMainWraps", 4, {5, 2}, 2}),
                         CaseName());

// The index as found in the store, the index that is then played, and whether the log must hold a
// warning about it.
struct StoredIndexCase {
  const char* name;
  int stored;
  int played;
  bool warned;
};

class StoredIndex : public LevelManagerTest,
                    public ::testing::WithParamInterface<StoredIndexCase> {};

// An index outside 0 to 4 goes to the nearest end and is not cycled: -3 becomes 0 and 9 becomes 4,
// although a direct lookup of 9 would cycle to Main1.
TEST_P(StoredIndex, OutsideTheLevelsIsBroughtInWithAWarning) {
  TemplateLevels(2, 3);
  SaveSystem::Save(LevelManager::LEVEL_INDEX_KEY, GetParam().stored);
  EXPECT_EQ(LevelManager::LevelIndex(), GetParam().played);
  // The quotation marks belong to the searched text. Without them a message about "RealLevelIndex"
  // would match as well, since it contains the same letters.
  EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "\"LevelIndex\""), GetParam().warned);
  EXPECT_NO_THROW(LevelManager::LastLevelData());
}

INSTANTIATE_TEST_SUITE_P(TwoAndThree, StoredIndex,
                         ::testing::Values(StoredIndexCase{"Negative", -3, 0, true},
                                           StoredIndexCase{"PastTheLast", 9, 4, true},
                                           StoredIndexCase{"TheLast", 4, 4, false},
                                           StoredIndexCase{"Tutorial", 1, 1, false}),
                         CaseName());

// The main levels are what the index cycles over, and a cycle of length zero has no level to give.
// The same file is therefore refused twice: when the configuration is loaded and when the content
// folder is validated.
TEST_F(LevelManagerTest, AConfigurationWithoutMainLevelsIsRefused) {
  Write("Resources/Configs/LevelsConfig.json",
        R"({"$type": "LevelsConfig", "Tutorial": [], "Main": []})");
  EXPECT_THROW(LevelsConfig::Instance(), std::exception);
  const std::vector<std::string> problems = engine::ValidateContent(folder.path() / "content");
  // Both fragments must stand in one and the same problem, so a message about another file
  // together with an unrelated fault does not count.
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& problem) {
    return problem.find("LevelsConfig.json") != std::string::npos &&
           problem.find("Main lists no level") != std::string::npos;
  })) << "the validator names the file and the fault";
}

TEST_F(LevelManagerTest, TheFirstBuildSkipsTheCleanUpAndTheNextOnesDoNot) {
  TemplateLevels(2, 3);
  Scene(kManager);
  int loaded = 0;
  DisposeContainer listening = LevelManager::LevelLoaded.Add([&] { ++loaded; });

  // Nothing has been built yet, so this build must work with no earlier level to clean up.
  LevelManager::Restart();
  Step();
  EXPECT_NE(world.Find("Tutorial0(Clone)"), nullptr);
  EXPECT_EQ(NameOf(LevelManager::CurrentLevelData()), "levels/Tutorial0.json");
  EXPECT_TRUE(LevelManager::IsTutorialLevelIndex(0));
  EXPECT_FALSE(LevelManager::IsTutorialLevelIndex(1));

  // Restart builds the level of the stored index, so the unlock has to come first: it moves the
  // index from 0 to 1, and the second build is Tutorial1 instead of Tutorial0 again.
  LevelManager::UnlockNextLevel();
  LevelManager::Restart();
  Step();
  EXPECT_EQ(world.Find("Tutorial0(Clone)"), nullptr) << "the level built before is cleaned up";
  EXPECT_NE(world.Find("Tutorial1(Clone)"), nullptr);
  EXPECT_EQ(LevelManager::CurrentLevelIndex(), 1);
  // One notice for each of the two builds; neither the unlock nor the clean-up adds one.
  EXPECT_EQ(loaded, 2);
  listening.Invoke();
}

// The current index 1 is behind the real index 3, so going on replays levels already opened: the
// current index becomes 2, the real index stays at 3 and no level is generated.
TEST_F(LevelManagerTest, NextLevelBehindTheLastOpenedOnlyStepsForward) {
  TemplateLevels(2, 3);
  Scene(kManager);
  SaveSystem::Save(LevelManager::REAL_LEVEL_INDEX_KEY, 3);
  LevelManager::SetCurrentLevelIndex(1);
  LevelManager::NextLevel();
  EXPECT_EQ(LevelManager::CurrentLevelIndex(), 2);
  EXPECT_EQ(store->GetInt("RealLevelIndex"), 3);
  EXPECT_EQ(LevelManager::CurrentLevelData(), nullptr) << "nothing was built";
}

TEST_F(LevelManagerTest, AGeneratorGivenAnotherKindRefusesIt) {
  TemplateLevels(0, 1);
  Write("levels/Runner.json", R"({"$type": "RunnerLevelData"})");
  Scene(kManager);
  const auto runner = assets.Load<LevelDataBase>("levels/Runner.json");
  // Caught by hand because the message is compared too. Reaching FAIL means nothing was thrown,
  // and an exception of another type leaves the test and fails it.
  try {
    LevelManager::Generate(runner);
    FAIL() << "built a runner level with a template generator";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), kOtherLevelKindMessage);
  }
}

TEST_F(LevelManagerTest, TracksThePassedLevelsWhileActive) {
  TemplateLevels(2, 3);
  SaveSystem::Save(LevelManager::LEVEL_INDEX_KEY, 1);
  Scene(kManager);
  // The index goes from 1 to 2, and the tracked value follows it.
  LevelManager::UnlockNextLevel();
  EXPECT_EQ(VariableTracker::TryGetData(LevelManager::PASSED_LEVELS_KEY)->currentIntValue, 2);
  // Unlocking is a static call and still works with the manager's object inactive, but the tracker
  // is no longer told, so its value stays at 2.
  world.Find("Levels")->SetActive(false);
  LevelManager::UnlockNextLevel();
  EXPECT_EQ(VariableTracker::TryGetData(LevelManager::PASSED_LEVELS_KEY)->currentIntValue, 2);
}

TEST_F(LevelManagerTest, EachLevelSetsItsFogAndSkyOnTheMainCamera) {
  // This writes plain files for both main levels, so it must run before the two writes below
  // replace them; after them it would wipe out the fog and the sky.
  TemplateLevels(0, 2);
  // The first main level brings fog and a sky; the second turns the fog off and keeps the sky.
  Write("levels/Main0.json", R"({"$type": "TemplateLevelData",
      "Template": {"$asset": "templates/levels/Main0.json"}, "AdditionsData": [
        {"ExtensionData": {"$type": "LevelFog", "Color": [0.2, 0.3, 0.4],
                           "StartDistance": 5, "EndDistance": 25}},
        {"ExtensionData": {"$type": "LevelSky", "TopColor": [0, 0, 1], "Exponent": 2}}]})");
  Write("levels/Main1.json", R"({"$type": "TemplateLevelData",
      "Template": {"$asset": "templates/levels/Main1.json"}, "AdditionsData": [
        {"ExtensionData": {"$type": "LevelFog", "IsEnable": false}}]})");
  // The leading comma joins the camera to the manager's object in one list. The camera is found by
  // its tag, so without "MainCamera" the fog and sky would have nowhere to go.
  Scene(std::string(kManager) + R"(, {"name": "Eye", "tag": "MainCamera",
      "components": [{"type": "Camera"}]})");
  engine::GameObject& eye = *world.Find("Eye");

  LevelManager::Restart();
  const auto* fog = eye.GetComponent<engine::Fog>();
  ASSERT_NE(fog, nullptr);
  EXPECT_TRUE(fog->enabled());
  EXPECT_FLOAT_EQ(fog->color.g, 0.3f);
  EXPECT_EQ(fog->startDistance, 5);
  EXPECT_EQ(fog->endDistance, 25);
  const auto* sky = eye.GetComponent<engine::Skybox>();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->exponent, 2);
  EXPECT_EQ(eye.GetComponent<engine::Camera>()->clearFlags, engine::CameraClearFlags::Skybox);

  // With no tutorials, index 1 is the second main level. The fog and sky pointers taken above are
  // read again after this build, so the components must be reused and not replaced.
  LevelManager::UnlockNextLevel();
  LevelManager::Restart();
  EXPECT_FALSE(fog->enabled()) << "the next level's fog is off";
  EXPECT_EQ(eye.GetComponents<engine::Fog>().size(), 1u) << "set again, not made twice";
  EXPECT_EQ(sky->exponent, 2) << "a level without a sky keeps the last one";
}

}  // namespace
}  // namespace flockguard::test::level_manager_test
