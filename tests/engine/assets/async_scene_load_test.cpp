// Asynchronous loads of scene files: built a few objects a frame while the old scene runs on.
#include <algorithm>
#include <functional>
#include <iterator>

#include "content_test.h"
#include "farm_types.h"

namespace engine::test {
namespace {

// At two objects a frame, ten sheep spread the load over five slices.
constexpr int kSheep = 10;

// Sheep0 ... Sheep9; the first refers to the last, which is built several slices later.
std::string PastureScene() {
  std::string objects;
  for (int i = 0; i < kSheep; ++i) {
    // Every sheep but the first refers back to Sheep0, so the scene holds references in both
    // directions.
    const std::string target = i == 0 ? std::to_string(kSheep - 1) : "0";
    // Doubled braces are literal JSON braces to fmt. For i = 0 this gives id "s0", name "Sheep0"
    // and a flock reference to "s9".
    objects += (i == 0 ? "" : ",\n") +
               fmt::format(
                   R"({{"id": "s{0}", "name": "Sheep{0}", "components": [{{"type": "Sheepdog",
            "fields": {{"barks": {0}, "flock": {{"$ref": "s{1}"}}}}}}]}})",
                   i, target);
  }
  return R"({"scene": "Pasture", "objects": [)" + objects + "]}";
}

// Starts each test in the running Start scene, with Pasture at build index 1. The call log is
// cleared after the first Step, so Keeper's start-up callbacks are not counted.
class AsyncSceneLoad : public ContentTest {
 protected:
  AsyncSceneLoad() {
    Write(
        "scenes/Start.json",
        R"({"scene": "Start", "objects": [{"name": "Keeper", "components": [{"type": "Sheepdog"}]}]})");
    Write("scenes/Pasture.json", PastureScene());
    UseBuildList({"scenes/Start.json", "scenes/Pasture.json"});
    EXPECT_TRUE(manager->LoadNow(0)) << LoggedErrors();
    Step();
    calls.clear();
  }

  // Log entries read "object.callback", so a match at position 0 finds the sheep and leaves out
  // Keeper.
  bool AnySheepCalled() const {
    return std::any_of(calls.begin(), calls.end(),
                       [](const std::string& call) { return call.rfind("Sheep", 0) == 0; });
  }
};

TEST_F(AsyncSceneLoad, ProgressGrowsOverSeveralFramesThenTheSceneBecomesActive) {
  const auto operation = SceneManager::LoadSceneAsync(1);
  EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
  std::vector<float> progress;
  // The limit of 100 frames keeps a load that never finishes from hanging the test.
  while (!operation->isDone() && progress.size() < 100) {
    Step();
    // On the final frame the new scene is already active and its callbacks have run, so the checks
    // below would fail.
    if (operation->isDone()) break;
    progress.push_back(operation->progress());
    EXPECT_EQ(world.activeScene().name(), "Start");
    EXPECT_FALSE(AnySheepCalled()) << "objects being loaded get no callbacks";
  }
  ASSERT_TRUE(operation->isDone()) << operation->error();
  EXPECT_EQ(operation->error(), "");
  // The file, then two objects a frame, before the scene can become active.
  EXPECT_GE(progress.size(), 1u + kSheep / kObjectsPerSlice) << ::testing::PrintToString(progress);
  // With less_equal, is_sorted also rejects equal neighbours: 0.2, 0.2 fails, so progress must
  // strictly grow.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end(), std::less_equal<>()))
      << "progress must grow every frame: " << ::testing::PrintToString(progress);
  EXPECT_GT(progress.front(), 0.0f);
  EXPECT_LT(progress.back(), 0.9f);

  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(world.activeScene().name(), "Pasture");
  EXPECT_EQ(world.activeScene().objectCount(), static_cast<std::size_t>(kSheep));
  EXPECT_EQ(ComponentOf<Sheepdog>(Named("Sheep0")).flock.get(), &Named("Sheep9"));
  EXPECT_EQ(ComponentOf<Sheepdog>(Named("Sheep9")).flock.get(), &Named("Sheep0"));
  // Awake already sees the flock reference, so references are resolved before the first callback.
  EXPECT_EQ(ComponentOf<Sheepdog>(Named("Sheep0")).seenInAwake, "pen:- flock:Sheep9 lookAt:-");

  // Awake must run in file order, Sheep0 to Sheep9, whichever slice built the object.
  CallLog awakes;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(awakes),
               [](const std::string& call) { return call.ends_with(".Awake"); });
  CallLog expected;
  for (int i = 0; i < kSheep; ++i)
    expected.push_back("Sheep" + std::to_string(i) + ".Awake");
  EXPECT_EQ(awakes, expected);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Keeper.OnDestroy"), calls.end());
}

TEST_F(AsyncSceneLoad, HeldActivationWaitsAtNinetyPercent) {
  const auto operation = SceneManager::LoadSceneAsync(1);
  // Set before the first Step, so the load cannot activate early. Twenty frames are more than it
  // needs, and Keeper is updated on each of them.
  operation->allowSceneActivation = false;
  Step(20);
  EXPECT_FALSE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_EQ(world.activeScene().name(), "Start");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Keeper.Update"), 20);
  EXPECT_FALSE(AnySheepCalled());

  operation->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(world.activeScene().name(), "Pasture");
  // Activation ends the frame: the new sheep are enabled but get no Start or Update yet.
  EXPECT_EQ(calls.back(), "Sheep9.OnEnable");
}

}  // namespace
}  // namespace engine::test
