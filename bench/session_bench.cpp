// A whole headless frame of a crowded level: N walkers on a long path and N hunters just ahead
// of them, built from the game's own unit templates (bodies, colliders, animators, renderers)
// under a level session, the hunters close enough to hunt at once. The crowd keeps its density
// as it grows (more rows, not closer ones), so the frame should grow with N and no faster. The
// peer does the same walking and hunting with the same bodies in the same physics world as one
// plain loop: a ground test, a search sphere for hunters, a position move, and the physics step,
// with no components, animation or tweens. The level plays a while before it is measured.
// Allocations are counted over the measured frames: all of them, and those of the physics stage
// (the step, contact delivery and its callbacks), ours and Bullet's apart.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/run_with_comparisons.h"
#include "engine/anim/animation_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_world.h"
#include "engine/tween/tween_manager.h"
#include "game/popups/start_game_popup.h"
#include "game/session/session.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"

namespace {

using engine::Vector3;

// Units a side.
constexpr int kCrowds[] = {250, 500, 1000};
constexpr int kFrames = 120;
// Played before the measured frames: the crowds meet, and the contact records grow to what the
// crowd needs, so that what is measured is the steady state.
constexpr int kWarmUpFrames = 120;
constexpr int kSetUpFrames = 30;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kPathLength = 190;
constexpr int kColumns = 20;
// A walker covers about 4 m in the measured frames; much less means the level is not playing.
constexpr double kLeastWalk = 1;

using Clock = std::chrono::steady_clock;

double MillisecondsPerFrame(double seconds, benchmark::IterationCount iterations) {
  return seconds * 1e3 / (static_cast<double>(kFrames) * static_cast<double>(iterations));
}

constexpr float kRowSpacing = 1.2f;
// Between the last row of walkers and the first of hunters.
constexpr float kGap = 3;

Vector3 WalkerAt(int i) {
  return {static_cast<float>(i % kColumns) * 1.5f - 14, 0.05f,
          static_cast<float>(i / kColumns) * kRowSpacing};
}

Vector3 HunterAt(int i, int crowd) {
  const int walkerRows = (crowd + kColumns - 1) / kColumns;
  return {static_cast<float>(i % kColumns) * 1.5f - 14, 0.05f,
          static_cast<float>(walkerRows) * kRowSpacing + kGap +
              static_cast<float>(i / kColumns) * kRowSpacing};
}

std::string SceneFile(int crowd) {
  return fmt::format("scenes/Stress{}.json", crowd);
}

void WriteStressScene(const std::filesystem::path& file, int crowd) {
  std::string objects = R"({"id": "session", "name": "Session", "components": [
      {"type": "SessionUnits", "id": "units"}, {"type": "SessionLevel", "id": "level"},
      {"type": "Session", "fields": {"units": {"$ref": "units"}, "sessionLevel": {"$ref": "level"}}}]},
    {"name": "Screen", "components": [{"type": "GameScreen"}]},
    {"name": "Ground", "layer": 6, "transform": {"position": [0, -0.5, 95]},
     "components": [{"type": "BoxCollider", "fields": {"size": [60, 1, 220]}}]},)";
  std::string points;
  std::string pathPoints;
  for (int i = 0; i <= 19; ++i) {
    pathPoints += fmt::format(R"({{"id": "p{0}", "name": "Path Point {0}", "parent": "path",
                              "transform": {{"position": [0, 0, {1}]}}}},)",
                              i, kPathLength * static_cast<float>(i) / 19);
    points += fmt::format(R"({}{{"$ref": "p{}"}})", i ? "," : "", i);
  }
  objects += fmt::format(R"({{"id": "path", "name": "Path", "components": [
      {{"type": "PathCreator", "fields": {{"pathPoints": [{}]}}}},
      {{"type": "PathController", "fields": {{"offsetPath": 8}}}}]}},)",
                         points) +
             pathPoints;
  for (int i = 0; i < crowd; ++i) {
    const Vector3 at = WalkerAt(i);
    objects += fmt::format(
        R"({{"name": "Walker", "template": "templates/units/walker.json",
            "transform": {{"position": [{}, {}, {}]}}}},)",
        at.x, at.y, at.z);
  }
  for (int i = 0; i < crowd; ++i) {
    const Vector3 at = HunterAt(i, crowd);
    objects += fmt::format(
        R"({{"name": "Hunter", "template": "templates/units/hunter.json",
            "transform": {{"position": [{}, {}, {}]}}}},)",
        at.x, at.y, at.z);
  }
  objects += R"({"name": "End"})";
  std::ofstream(file) << fmt::format(R"({{"scene": "Stress{}", "objects": [)", crowd) << objects
                      << "]}";
}

// The stress levels, one per crowd, as scenes in a copy of the content folder.
std::filesystem::path WriteStressContent() {
  const auto root = std::filesystem::temp_directory_path() / "fg-session-bench";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  std::filesystem::copy(FG_CONTENT_DIR, root / "content", std::filesystem::copy_options::recursive);
  for (const int crowd : kCrowds)
    WriteStressScene(root / "content" / SceneFile(crowd), crowd);
  return root / "content";
}
const std::filesystem::path& StressContent() {
  static const std::filesystem::path content = WriteStressContent();
  return content;
}

// The game's systems for one headless run of the level.
// The level's screen shows the saved coins: a preference store is open while a level runs.
class OpenPreferences {
 public:
  explicit OpenPreferences(const std::filesystem::path& file)
      : store_(engine::PreferenceStore::Open(file)) {
    engine::Preferences::Use(store_.get());
  }
  ~OpenPreferences() { engine::Preferences::Use(nullptr); }
  OpenPreferences(const OpenPreferences&) = delete;
  OpenPreferences& operator=(const OpenPreferences&) = delete;

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

struct LevelRun {
  LevelRun(const std::filesystem::path& content, int crowd_)
      : prefs(content.parent_path() / "prefs.sqlite3"),
        crowd(crowd_),
        assets(content),
        scenes(world, source, {SceneFile(crowd)}) {}

  // Outlives the level's world.
  OpenPreferences prefs;
  int crowd;
  engine::World world;
  engine::AssetDatabase assets;
  engine::JsonSceneSource source{assets};
  engine::SceneManager scenes;
  engine::PhysicsWorld physics{
      world, engine::PhysicsWorld::Options{{0, -9.81f, 0}, assets.root() / "settings/layers.json"}};
  engine::RenderWorld render{world};
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
};

// Loads the level and starts play as the player's tap on the start popup does; what keeps it
// from being the level measured, if anything: a failed load, an error logged on the way (a part
// left out), a crowd not all there, time standing still.
std::string SetUp(LevelRun& run) {
  std::string firstError;
  const int listener = engine::Log::AddListener([&firstError](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error && firstError.empty()) firstError = entry.message;
  });
  const bool loaded = run.scenes.LoadNow(0);
  // The popup opens a frame after the session starts and goes a frame after it is closed.
  bool opened = false;
  for (int frame = 0; loaded && frame < kSetUpFrames; ++frame) {
    run.world.Step(kFrame);
    flockguard::StartGamePopup* popup = flockguard::StartGamePopup::Instance();
    if (popup == nullptr && opened) break;
    if (popup != nullptr && !opened) {
      popup->FastClose();
      opened = true;
    }
  }
  engine::Log::RemoveListener(listener);
  if (!loaded) return fmt::format("the stress level did not load: {}", firstError);
  if (!firstError.empty()) return fmt::format("the stress level logged an error: {}", firstError);
  if (!opened)
    return fmt::format("the stress level opened no start popup in {} frames", kSetUpFrames);
  if (flockguard::StartGamePopup::Instance() != nullptr)
    return fmt::format("the start popup was still open {} frames after the tap", kSetUpFrames);
  if (engine::Time::timeScale() != 1)
    return fmt::format("time runs at {} after the start popup", engine::Time::timeScale());
  const flockguard::Session* session = flockguard::Session::Instance();
  const std::size_t walkers =
      session && session->Units() ? session->Units()->PlayerUnits().size() : 0;
  if (walkers != static_cast<std::size_t>(run.crowd))
    return fmt::format("the stress level has {} walkers, not {}", walkers, run.crowd);
  return {};
}

struct Walker {
  engine::Ref<flockguard::Unit> unit;
  Vector3 start;
};

std::vector<Walker> Walkers() {
  std::vector<Walker> walkers;
  for (const engine::Ref<flockguard::Unit>& unit :
       flockguard::Session::Instance()->Units()->PlayerUnits()) {
    if (const flockguard::Unit* walker = unit.get())
      walkers.push_back({unit, walker->transform().position()});
  }
  return walkers;
}

// How far the walkers still going have come from their start, on average.
double MeanWalk(const std::vector<Walker>& walkers) {
  double metres = 0;
  int going = 0;
  for (const Walker& walker : walkers) {
    const flockguard::Unit* unit = walker.unit.get();
    if (unit == nullptr || !unit->isActiveAndEnabled()) continue;
    metres += engine::Distance(unit->transform().position(), walker.start);
    ++going;
  }
  return going > 0 ? metres / going : 0;
}

// Allocations of the physics stage (the step, contact delivery and the callbacks it makes),
// counted from just before the step to just after the callbacks: ours, and Bullet's apart.
class PhysicsStageCount {
 public:
  explicit PhysicsStageCount(engine::World& world)
      : world_(world),
        before_(world.AddStageCallback(
            engine::FrameStage::Physics,
            [this] {
              start_ = bench::AllocationCount();
              bulletStart_ = bench::BulletAllocationCount();
            },
            -1)),
        after_(world.AddStageCallback(
            engine::FrameStage::Physics,
            [this] {
              const std::uint64_t bullet = bench::BulletAllocationCount() - bulletStart_;
              bullet_ += bullet;
              ours_ += bench::AllocationCount() - start_ - bullet;
            },
            1)) {}
  ~PhysicsStageCount() {
    world_.RemoveStageCallback(before_);
    world_.RemoveStageCallback(after_);
  }
  PhysicsStageCount(const PhysicsStageCount&) = delete;
  PhysicsStageCount& operator=(const PhysicsStageCount&) = delete;

  std::uint64_t ours() const { return ours_; }
  std::uint64_t bullet() const { return bullet_; }

 private:
  engine::World& world_;
  int before_;
  int after_;
  std::uint64_t start_ = 0;
  std::uint64_t bulletStart_ = 0;
  std::uint64_t ours_ = 0;
  std::uint64_t bullet_ = 0;
};

void StressLevelFrame(benchmark::State& state, int crowd) {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  std::size_t alive = 0;
  double walked = 0;
  double frameSeconds = 0;
  std::uint64_t allocations = 0;
  std::uint64_t physicsAllocations = 0;
  std::uint64_t bulletAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<LevelRun>(StressContent(), crowd);
    if (const std::string problem = SetUp(*run); !problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
      run->world.Step(kFrame);
    const std::vector<Walker> walkers = Walkers();
    // Goes before the level's world does.
    auto physicsCount = std::make_unique<PhysicsStageCount>(run->world);
    state.ResumeTiming();
    const std::uint64_t allocatedBefore = bench::AllocationCount();
    const auto start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
      run->world.Step(kFrame);
    frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    allocations += bench::AllocationCount() - allocatedBefore;
    physicsAllocations += physicsCount->ours();
    bulletAllocations += physicsCount->bullet();
    physicsCount.reset();
    state.PauseTiming();
    alive = flockguard::Session::Instance()->Units()->PlayerUnits().size();
    walked = MeanWalk(walkers);
    run.reset();
    if (walked < kLeastWalk) {
      state.SkipWithError(
          fmt::format("the walkers stood still: {:.2f} m on average in {} frames", walked, kFrames)
              .c_str());
      return;
    }
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = MillisecondsPerFrame(frameSeconds, state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["physics_allocs_per_frame"] = static_cast<double>(physicsAllocations) / frames;
  state.counters["bullet_allocs_per_frame"] = static_cast<double>(bulletAllocations) / frames;
  state.counters["walkers_left"] = static_cast<double>(alive);
  state.counters["walked_m"] = walked;
}

// The same crowd as bare bodies and a loop.
struct PlainUnit {
  engine::Rigidbody* body;
  bool hunter;
  Vector3 target;
};

void PlainLoopFrame(benchmark::State& state, int crowd) {
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  double frameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    auto physics = std::make_unique<engine::PhysicsWorld>(
        *world,
        engine::PhysicsWorld::Options{{0, -9.81f, 0}, StressContent() / "settings/layers.json"});
    const int groundLayer = engine::LayerMask::NameToLayer("Ground");
    const int playerLayer = engine::LayerMask::NameToLayer("Player");
    const int enemyLayer = engine::LayerMask::NameToLayer("Enemy");
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.set_layer(groundLayer);
    ground.transform().set_position({0, -0.5f, 95});
    ground.AddComponent<engine::BoxCollider>().set_size({60, 1, 220});
    std::vector<PlainUnit> units;
    for (int i = 0; i < 2 * crowd; ++i) {
      const bool hunter = i >= crowd;
      engine::GameObject& object = engine::GameObject::Create(hunter ? "Hunter" : "Walker");
      object.set_layer(hunter ? enemyLayer : playerLayer);
      object.transform().set_position(hunter ? HunterAt(i - crowd, crowd) : WalkerAt(i));
      auto& capsule = object.AddComponent<engine::CapsuleCollider>();
      capsule.set_radius(0.3f);
      capsule.set_height(1.1f);
      capsule.set_center({0, 0.55f, 0});
      auto& body = object.AddComponent<engine::Rigidbody>();
      body.set_constraints(engine::RigidbodyConstraints::FreezeRotation);
      units.push_back({&body, hunter, {0, 0, hunter ? 0.0f : kPathLength}});
    }
    world->Step(kFrame);
    const std::uint32_t groundMask = 1u << groundLayer;
    const std::uint32_t walkerMask = 1u << playerLayer;
    std::vector<engine::Collider*> found;
    auto play = [&] {
      for (PlainUnit& unit : units) {
        const Vector3 at = unit.body->position();
        benchmark::DoNotOptimize(physics->CheckSphere(at + Vector3(0, 0.1f, 0), 0.3f, groundMask));
        if (unit.hunter) {
          physics->OverlapSphere(at, 7, found, walkerMask);
          if (!found.empty()) unit.target = found.front()->transform().position();
        }
        const Vector3 toTarget = unit.target - at;
        const float distance = engine::Magnitude(toTarget);
        const float step = (unit.hunter ? 3.2f : 2.0f) * static_cast<float>(kFrame);
        if (distance > 0.4f)
          unit.body->MovePosition(at + toTarget * (std::min(step, distance) / distance));
      }
      world->Step(kFrame);
    };
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
      play();
    state.ResumeTiming();
    const auto start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
      play();
    frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    physics.reset();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["ms_per_frame"] = MillisecondsPerFrame(frameSeconds, state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  const auto settings = [](benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(3);
  };
  std::vector<bench::Benchmark> benchmarks;
  std::vector<bench::Comparison> comparisons;
  for (const int crowd : kCrowds) {
    const std::string level = fmt::format("BM_StressLevelFrame/{}", crowd);
    const std::string plain = fmt::format("BM_PlainLoopFrame/{}", crowd);
    benchmarks.push_back(
        {level, [crowd](benchmark::State& state) { StressLevelFrame(state, crowd); }, settings});
    benchmarks.push_back(
        {plain, [crowd](benchmark::State& state) { PlainLoopFrame(state, crowd); }, settings});
    comparisons.emplace_back(
        fmt::format("stress level, {0} walkers + {0} hunters, whole frame", crowd), level, plain,
        "ms_per_frame", "ms");
  }
  return bench::RunWithComparisons(argc, argv, benchmarks, comparisons);
}
