// Scene loads: when they take effect, what survives them, and how a failed one leaves the world.
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

// What building one scene file does: `objects` objects, each with a Recorder, named after the
// scene ("Level0", "Level1", ...). With `failAtSlice` set, that slice reports `failure` instead
// of building, so the slices before it leave their objects behind.
struct SceneRecipe {
  int objects = 0;
  int failAtSlice = 0;  // 1-based; 0 never fails
  // Must not be empty when failAtSlice is set. FakeBuildJob recognises a failure by its error
  // text, so with an empty one it would lose that slice and then go on building.
  std::string failure;
};

// Carries out one recipe, at most perSlice objects for each Advance. A recipe of three objects at
// two per slice reports 2/3 and then 1. The world, the target scene and the list of built objects
// are held by reference and must outlive the job.
class FakeBuildJob final : public SceneBuildJob {
 public:
  FakeBuildJob(World& world, Scene& target, SceneRecipe recipe, int perSlice,
               std::vector<Ref<GameObject>>& built)
      : world_(world),
        target_(target),
        recipe_(std::move(recipe)),
        perSlice_(perSlice),
        built_(built) {}

  float Advance() override {
    // A finished or failed job ignores further calls, so neither the slice count nor the object
    // count moves again.
    if (done()) return Progress();
    // Counted before the comparison, which makes slice numbers start at 1 and lets a failAtSlice
    // of 0 match none.
    ++slices_;
    if (slices_ == recipe_.failAtSlice) {
      error_ = recipe_.failure;
      return Progress();
    }
    // While this is in scope, new objects go into the target scene and not into the active one.
    World::CreationScope scope(world_, target_);
    // Stops at the slice size or at the recipe's total, whichever comes first, so the last slice
    // may be smaller. made_ also numbers the objects and carries on from slice to slice.
    for (int i = 0; i < perSlice_ && made_ < recipe_.objects; ++i, ++made_) {
      GameObject& object = world_.CreateGameObject(target_.name() + std::to_string(made_));
      object.AddComponent<Recorder>();
      built_.emplace_back(&object);
    }
    return Progress();
  }
  // Failure counts as done too, so a caller has to read error() to tell the two apart. A recipe
  // without objects is done before the first Advance.
  bool done() const override { return !error_.empty() || made_ == recipe_.objects; }
  const std::string& error() const override { return error_; }

 private:
  // An empty recipe counts as complete, which avoids dividing zero by zero.
  float Progress() const {
    return recipe_.objects == 0 ? 1.0f
                                : static_cast<float>(made_) / static_cast<float>(recipe_.objects);
  }

  World& world_;
  Scene& target_;
  SceneRecipe recipe_;
  int perSlice_;
  // Refers to an entry in the source's map. A std::map leaves its entries in place when others are
  // added, so builds of other paths do not disturb it.
  std::vector<Ref<GameObject>>& built_;
  int slices_ = 0;
  int made_ = 0;
  std::string error_;
};

// Hands out a job for each requested path and keeps the records the tests read. Those records
// belong to the source and not to the job, so they can still be checked once a job has finished,
// failed or been released.
class FakeSceneSource final : public SceneSource {
 public:
  FakeSceneSource(std::map<std::string, SceneRecipe> recipes, int perSlice)
      : recipes_(std::move(recipes)), perSlice_(perSlice) {}

  std::unique_ptr<SceneBuildJob> Begin(World& world, const std::string& path,
                                       Scene& target) override {
    begun.push_back(path);
    // A path without a recipe throws from at(). Indexing built creates the list if needed, so a
    // build that fails before its first object still leaves an empty one, and a second build of
    // the same path adds to the first one's list.
    return std::make_unique<FakeBuildJob>(world, target, recipes_.at(path), perSlice_, built[path]);
  }

  // Every path a build was begun for, in order, and every object each path's builds made.
  std::vector<std::string> begun;
  std::map<std::string, std::vector<Ref<GameObject>>> built;

 private:
  std::map<std::string, SceneRecipe> recipes_;
  int perSlice_;
};

// These are positions in the build list given to the fixture's manager; reordering that list means
// changing them too.
constexpr int kMenu = 0;
constexpr int kLevel = 1;
constexpr int kBroken = 2;
constexpr int kBig = 3;
constexpr int kUnreadable = 4;
// Used by the recipe and by the expected log text, so the two stay the same.
const char* const kBrokenError = "unknown prefab 'Sheep' at line 12";

// Copies the scene's objects into Refs, which can still be asked after an unload whether their
// objects exist.
std::vector<Ref<GameObject>> RefsTo(const Scene& scene) {
  const auto objects = scene.GetAllGameObjects();
  return {objects.begin(), objects.end()};
}

// An empty list passes as well, so a test that relies on this has to check the list's size
// separately.
bool AllGone(const std::vector<Ref<GameObject>>& refs) {
  return std::none_of(refs.begin(), refs.end(), [](const auto& ref) { return bool(ref); });
}

bool AllAlive(const std::vector<Ref<GameObject>>& refs) {
  return std::all_of(refs.begin(), refs.end(), [](const auto& ref) { return bool(ref); });
}

// A world whose active scene is the started Menu (Menu0, Menu1), with a build list of scenes
// that build two objects per slice.
class SceneManagerTest : public WorldTest {
 protected:
  // Loads the Menu and runs one frame, which gets its Start calls out of the way: from here each
  // frame logs only Update and LateUpdate for the two objects. Clearing both records lets tests
  // count from zero.
  SceneManagerTest() {
    // No fixed steps: FixedUpdate would interleave with the callbacks the tests read.
    Time::set_fixedDeltaTime(1000);
    EXPECT_TRUE(manager.LoadNow(kMenu));
    Step();
    menu = RefsTo(world.activeScene());
    EXPECT_EQ(menu.size(), 2u);
    calls.clear();
    source.begun.clear();
  }

  // The calls of objects whose names start with `prefix`, in order.
  CallLog CallsOf(std::string_view prefix, std::size_t from = 0) const {
    CallLog matching;
    for (std::size_t i = from; i < calls.size(); ++i) {
      if (calls[i].starts_with(prefix)) matching.push_back(calls[i]);
    }
    return matching;
  }

  // Each recipe gives the object count, the failing slice and the error; the final 2 is the slice
  // size. Broken thus makes four of its six objects and fails on the third slice. The source is
  // declared before the manager, so it is constructed first and destroyed last.
  FakeSceneSource source{{{"scenes/Menu.json", {2, 0, ""}},
                          {"levels/Level.json", {3, 0, ""}},
                          {"scenes/Broken.json", {6, 3, kBrokenError}},
                          {"scenes/Big.json", {10, 0, ""}},
                          {"scenes/Unreadable.json", {4, 1, "file is empty"}}},
                         2};
  SceneManager manager{world,
                       source,
                       {"scenes/Menu.json", "levels/Level.json", "scenes/Broken.json",
                        "scenes/Big.json", "scenes/Unreadable.json"}};
  std::vector<Ref<GameObject>> menu;
};

using SceneLoad = SceneManagerTest;

TEST_F(SceneLoad, TakesEffectAtTheEndOfTheFrameAndTheNewSceneStartsOnTheNext) {
  // With the frame run by the fixture this makes 30 frames since the Menu was loaded.
  Step(29);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 30 * kFrame, 1e-6);
  calls.clear();

  SceneManager::LoadScene(kLevel);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(source.begun.empty()) << "nothing is built before the end of the frame";
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");

  // The whole swap fits in one frame. The Menu still gets its updates, is then destroyed object by
  // object, and only afterwards do the new objects awake. A plain load does not spread its slices
  // over frames: Level needs two and is complete here.
  Step();
  EXPECT_EQ(calls, (CallLog{"Menu0.Update", "Menu1.Update", "Menu0.LateUpdate", "Menu1.LateUpdate",
                            "Menu0.OnDisable", "Menu0.OnDestroy", "Menu1.OnDisable",
                            "Menu1.OnDestroy", "Level0.Awake", "Level0.OnEnable", "Level1.Awake",
                            "Level1.OnEnable", "Level2.Awake", "Level2.OnEnable"}));
  EXPECT_TRUE(AllGone(menu));
  Scene& active = SceneManager::GetActiveScene();
  EXPECT_EQ(&active, &world.activeScene());
  EXPECT_EQ(active.name(), "Level");
  EXPECT_EQ(active.buildIndex(), kLevel);
  EXPECT_EQ(active.path(), "levels/Level.json");
  EXPECT_TRUE(active.isAttached());
  EXPECT_EQ(active.objectCount(), 3u);
  EXPECT_EQ(world.behaviourCount(), 3u);
  // The level clock restarts at the swap, and the new scene's first frame then adds one frame
  // length.
  EXPECT_DOUBLE_EQ(Time::timeSinceLevelLoad(), 0.0);

  const std::size_t before = calls.size();
  Step();
  EXPECT_EQ(
      CallsSince(before),
      (CallLog{"Level0.Start", "Level1.Start", "Level2.Start", "Level0.Update", "Level1.Update",
               "Level2.Update", "Level0.LateUpdate", "Level1.LateUpdate", "Level2.LateUpdate"}));
  EXPECT_NEAR(Time::timeSinceLevelLoad(), kFrame, 1e-6);
}

TEST_F(SceneLoad, ByNameFindsTheBuildListEntryByItsFileStem) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 5);
  // Neither the folder nor the extension is part of the name: "scenes/Big.json" is found as "Big".
  EXPECT_EQ(SceneManager::BuildIndexOfName("Big"), kBig);
  EXPECT_EQ(SceneManager::NameOfBuildIndex(kLevel), "Level");

  SceneManager::LoadScene("Big");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), kBig);
  EXPECT_EQ(source.begun, (std::vector<std::string>{"scenes/Big.json"}));
}

TEST_F(SceneLoad, DontDestroyOnLoadObjectsSurviveWithTheirChildrenAndKeepUpdating) {
  GameObject& keeper = world.CreateGameObject("Keeper");
  keeper.AddComponent<Recorder>();
  world.CreateGameObject("KeeperChild", &keeper.transform()).AddComponent<Recorder>();
  // Called on the parent alone, yet the child moves to the persistent scene with it, hence the two
  // Refs below.
  DontDestroyOnLoad(keeper);
  const std::vector<Ref<GameObject>> kept = RefsTo(world.persistentScene());
  ASSERT_EQ(kept.size(), 2u);
  // Runs the Start calls of the two kept objects now, so that they do not appear among the calls
  // compared after the load.
  Step();
  calls.clear();

  SceneManager::LoadScene(kLevel);
  Step();
  EXPECT_TRUE(AllAlive(kept));
  EXPECT_TRUE(AllGone(menu));
  EXPECT_EQ(CallsOf("Keeper"), (CallLog{"Keeper.Update", "KeeperChild.Update", "Keeper.LateUpdate",
                                        "KeeperChild.LateUpdate"}))
      << "no OnDisable or OnDestroy";
  EXPECT_EQ(keeper.scene(), &world.persistentScene());
  // The parent comes before its child in the list, so kept[1] is KeeperChild. Finding it by path
  // shows that the hierarchy survived and can still be searched.
  EXPECT_EQ(world.Find("Keeper/KeeperChild"), kept[1].get());

  const std::size_t before = calls.size();
  Step();
  EXPECT_EQ(CallsOf("Keeper", before), (CallLog{"Keeper.Update", "KeeperChild.Update",
                                                "Keeper.LateUpdate", "KeeperChild.LateUpdate"}));
}

TEST_F(SceneLoad, RequestedFromOnDestroyOfTheUnloadedSceneRunsOnTheNextFrame) {
  int requests = 0;
  // Fires while the load of Level is already being carried out. The new request has to wait for
  // the next frame and must neither replace that load nor run inside it.
  menu[0]->GetComponent<Recorder>()->onDestroy = [&](Recorder&) {
    ++requests;
    SceneManager::LoadScene(kBig);
  };

  SceneManager::LoadScene(kLevel);
  Step();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(source.begun, (std::vector<std::string>{"levels/Level.json"}));
  const std::vector<Ref<GameObject>> level = RefsTo(world.activeScene());
  ASSERT_EQ(level.size(), 3u);

  const std::size_t before = calls.size();
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
  EXPECT_TRUE(AllGone(level));
  // Three objects with three calls each make 9, and the same three with two calls each make 6.
  EXPECT_EQ(CallsOf("Level", before).size(), 9u + 6u)
      << "Start, Update and LateUpdate, then OnDisable and OnDestroy";
  // Big9 is the last of ten objects, so its Awake shows that all five slices were built within
  // this frame.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Big9.Awake"), 1);
  EXPECT_EQ(source.begun, (std::vector<std::string>{"levels/Level.json", "scenes/Big.json"}));

  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big") << "no further load was queued";
  EXPECT_EQ(source.begun.size(), 2u);
}

using AsyncSceneLoad = SceneManagerTest;

TEST_F(AsyncSceneLoad, ProgressRisesSliceBySliceAndHoldsAtNineTenthsUntilActivationIsAllowed) {
  auto operation = SceneManager::LoadSceneAsync(kBig);
  // Has to be set before the last slice is built; otherwise the scene would become active at the
  // end of the fifth frame.
  operation->allowSceneActivation = false;
  EXPECT_EQ(operation->progress(), 0.0f);
  EXPECT_FALSE(operation->isDone());

  // Big has ten objects, two per slice: one slice per frame, five frames to build.
  std::vector<float> progress;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    // Building fills only the first nine tenths, so the five slices should give 0.18, 0.36, 0.54,
    // 0.72 and 0.9. The rest is left for the activation.
    progress.push_back(operation->progress());
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(source.built["scenes/Big.json"].size(), 2u * static_cast<std::size_t>(frame + 1));
  }
  for (std::size_t i = 1; i < progress.size(); ++i)
    EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_GT(progress.front(), 0.0f);
  EXPECT_LT(progress[3], 0.9f);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);

  // Built but held back: the objects exist, unseen and without callbacks; the Menu goes on.
  const std::vector<Ref<GameObject>> big = source.built["scenes/Big.json"];
  for (int frame = 0; frame < 20; ++frame)
    Step();
  EXPECT_TRUE(AllAlive(big));
  EXPECT_TRUE(CallsOf("Big").empty());
  // The scene being built is not attached to the world, which is why searches by name and by type
  // pass over its objects. The two Recorders found below are the Menu's.
  EXPECT_FALSE(big[0]->scene()->isAttached());
  EXPECT_EQ(world.Find("Big0"), nullptr);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_TRUE(AllAlive(menu));
  // Five frames of building and twenty of holding: the Menu has not missed an update.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Menu1.Update"), 25);

  operation->allowSceneActivation = true;
  EXPECT_FALSE(operation->isDone()) << "activation waits for the end of the frame";
  const std::size_t before = calls.size();
  Step();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
  EXPECT_TRUE(operation->error().empty());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Big");
  EXPECT_TRUE(AllGone(menu));
  EXPECT_TRUE(AllAlive(big));
  const CallLog bigCalls = CallsOf("Big", before);
  // Awake and OnEnable for each of ten objects. Start is not among them, since it belongs to the
  // next frame.
  ASSERT_EQ(bigCalls.size(), 20u);
  EXPECT_EQ(bigCalls.front(), "Big0.Awake");
  EXPECT_EQ(bigCalls.back(), "Big9.OnEnable");
  EXPECT_EQ(CallsOf("Menu", before).back(), "Menu1.OnDestroy");
  // Level time counts from the activation, not from the frames in which the scene was built or
  // held.
  EXPECT_DOUBLE_EQ(Time::timeSinceLevelLoad(), 0.0);
  EXPECT_EQ(source.begun.size(), 1u) << "the held scene is not built twice";
}

TEST_F(AsyncSceneLoad, ActivatesAtTheEndOfTheFrameThatBuildsTheLastSlice) {
  auto operation = SceneManager::LoadSceneAsync(kLevel);
  Step();  // Level0, Level1
  // Two of three objects are built, and 2/3 of 0.9 is 0.6.
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f * 2 / 3);
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");

  // The last slice and the swap share this frame, so progress goes from 0.6 straight to 1 and a
  // caller checking between frames does not see 0.9.
  Step();  // Level2
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(CallsOf("Level"), (CallLog{"Level0.Awake", "Level0.OnEnable", "Level1.Awake",
                                       "Level1.OnEnable", "Level2.Awake", "Level2.OnEnable"}));
}

// A load whose build fails after some slices, asked plainly or asynchronously.
struct FailedLoadCase {
  // Also becomes part of the test's name, so it has to be unique and free of spaces and
  // punctuation.
  const char* label;
  int buildIndex;
  bool async;
  // Two full slices of two objects make 4 for Broken; Unreadable fails on its first slice and
  // makes none.
  std::size_t builtBeforeFailure;
  const char* error;
};

// GoogleTest finds this by the argument's namespace and prints the label in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const FailedLoadCase& failedLoad, std::ostream* out) {
  *out << failedLoad.label;
}

class FailedSceneLoad : public SceneManagerTest,
                        public ::testing::WithParamInterface<FailedLoadCase> {};

TEST_P(FailedSceneLoad, LeavesTheCurrentSceneRunningAndRemovesTheHalfBuiltObjects) {
  const FailedLoadCase& param = GetParam();
  const std::size_t behavioursBefore = world.behaviourCount();
  const std::string path = manager.buildList()[static_cast<std::size_t>(param.buildIndex)];
  const std::string name = SceneManager::NameOfBuildIndex(param.buildIndex);

  // Stays null for a plain load, which returns nothing to watch; the checks on it below are
  // skipped then.
  std::shared_ptr<AsyncOperation> operation;
  if (param.async) {
    operation = SceneManager::LoadSceneAsync(param.buildIndex);
  } else {
    SceneManager::LoadScene(param.buildIndex);
  }
  // Three frames at most: the async build of Broken fails on its third slice.
  for (int frame = 0; frame < 3 && !log.Contains(LogLevel::Error, param.error); ++frame)
    Step();

  EXPECT_EQ(log.Count(LogLevel::Error, fmt::format("Scene {} ('{}') was not loaded: {}",
                                                   param.buildIndex, name, param.error)),
            1);
  const std::vector<Ref<GameObject>>& built = source.built[path];
  EXPECT_EQ(built.size(), param.builtBeforeFailure);
  EXPECT_TRUE(AllGone(built));
  EXPECT_TRUE(CallsOf(name).empty()) << "half-built objects never got a callback";
  // The half-built objects carried Recorders, so an unchanged count shows that their behaviours
  // left no trace in the world.
  EXPECT_EQ(world.behaviourCount(), behavioursBefore);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), kMenu);
  EXPECT_TRUE(AllAlive(menu));
  // Holds for plain loads too, so the new scene must be built completely before the old one is
  // destroyed. In the opposite order a failed build would leave no scene to go on with.
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& call) {
    return call.ends_with(".OnDisable") || call.ends_with(".OnDestroy");
  }));
  if (operation) {
    // Done means only that the operation is over; the error text is what marks it as failed. Its
    // progress stays where the build broke off, below the 0.9 of a complete one.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(operation->error(), param.error);
    EXPECT_LT(operation->progress(), 0.9f);
  }

  const std::size_t before = calls.size();
  Step(2);
  EXPECT_EQ(CallsSince(before),
            (CallLog{"Menu0.Update", "Menu1.Update", "Menu0.LateUpdate", "Menu1.LateUpdate",
                     "Menu0.Update", "Menu1.Update", "Menu0.LateUpdate", "Menu1.LateUpdate"}));
  EXPECT_EQ(source.begun.size(), 1u) << "a failed load is not retried";

  // The world is whole afterwards: the next load works.
  SceneManager::LoadScene(kLevel);
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  // Only the three objects of Level remain: the Menu's two are gone and nothing is left over from
  // the failed build.
  EXPECT_EQ(world.behaviourCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSceneLoad,
    ::testing::Values(
        FailedLoadCase{"PlainAfterTwoSlices", kBroken, false, 4, kBrokenError},
        FailedLoadCase{"AsyncAfterTwoSlices", kBroken, true, 4, kBrokenError},
        FailedLoadCase{"PlainOnTheFirstSlice", kUnreadable, false, 0, "file is empty"},
        FailedLoadCase{"AsyncOnTheFirstSlice", kUnreadable, true, 0, "file is empty"}),
    [](const auto& test) { return std::string(test.param.label); });

// A load the build list cannot satisfy, and the error it must log.
struct RefusedLoadCase {
  const char* label;
  // A plain function pointer accepts only lambdas without captures, so a request has to go through
  // SceneManager's static functions, as game code without a manager at hand would.
  void (*request)();
  const char* error;
};

void PrintTo(const RefusedLoadCase& refusedLoad, std::ostream* out) {
  *out << refusedLoad.label;
}

class RefusedSceneLoad : public SceneManagerTest,
                         public ::testing::WithParamInterface<RefusedLoadCase> {};

TEST_P(RefusedSceneLoad, LogsAnErrorAndChangesNothing) {
  GetParam().request();
  // Checked before any frame has run: a bad request is refused at the call and not at the end of
  // the frame.
  EXPECT_EQ(log.Count(LogLevel::Error, GetParam().error), 1);
  Step(2);
  EXPECT_TRUE(source.begun.empty());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_TRUE(AllAlive(menu));
  EXPECT_EQ(calls.size(), 8u) << "two frames of Update and LateUpdate, nothing else";
  // The total is checked as well, so the two frames must not add a second error under another
  // text.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Five scenes have the indexes 0 to 4, so 5 is the first one past the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSceneLoad,
    ::testing::Values(RefusedLoadCase{"NegativeIndex", [] { SceneManager::LoadScene(-1); },
                                      "Cannot load scene -1: the build list has 5 scenes"},
                      RefusedLoadCase{"IndexPastTheEnd", [] { SceneManager::LoadScene(5); },
                                      "Cannot load scene 5: the build list has 5 scenes"},
                      RefusedLoadCase{"UnknownName", [] { SceneManager::LoadScene("Nowhere"); },
                                      "Cannot load scene 'Nowhere': it is not in the build list"},
                      RefusedLoadCase{"AsyncPastTheEnd",
                                      [] {
                                        // Even a refused request returns an operation, already
                                        // done and carrying its error, so a caller can wait on it
                                        // as on any other. Its text differs from the logged one.
                                        auto operation = SceneManager::LoadSceneAsync(7);
                                        EXPECT_TRUE(operation->isDone());
                                        EXPECT_EQ(operation->error(),
                                                  "scene 7 is not in the build list");
                                      },
                                      "Cannot load scene 7: the build list has 5 scenes"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(SceneLoad, LoadNowRefusesAnIndexOutsideTheBuildList) {
  // LoadNow does not wait for the end of a frame, so its result, the log entry and the untouched
  // Menu can be checked without a Step.
  EXPECT_FALSE(manager.LoadNow(9));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot load scene 9"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_TRUE(AllAlive(menu));
}

}  // namespace
}  // namespace engine::test
