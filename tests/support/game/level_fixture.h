#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/recording_event_sink.h"
#include "tests/support/engine/scratch_dir.h"

namespace engine {
class Animator;
class Template;
}  // namespace engine

namespace flockguard {
class PathController;
class PathCreator;
class Session;
class SessionUnits;
class Unit;
}  // namespace flockguard

namespace flockguard::test {

// A small level built in code: ground on layer "Ground", a session with its units, a path
// controller whose points the test places, and unit templates (player and hostile) written to a
// scratch content folder with their kinds, materials, animation controller and death effect.
// Frames are stepped at 60 a second; the world's random numbers start from kSeed.
// Names the cases of a parameterised test after their `name` member.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& entry) const {
    return entry.param.name;
  }
};

class LevelTest : public ::testing::Test {
 protected:
  LevelTest();
  ~LevelTest() override;

  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr std::uint32_t kSeed = 1234;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      world.Step(kFrame);
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  void Write(const std::string& file, const std::string& text) const;
  // Replaces the path with points at these places.
  void MakePath(const std::vector<engine::Vector3>& points);
  std::shared_ptr<engine::Template> UnitTemplate(bool player);
  // A unit copied from its template, standing on the ground; it starts with the next frame.
  Unit& MakeUnit(bool player, const engine::Vector3& position);
  // A static box volume; a trigger unless `solid`.
  engine::GameObject& Box(const std::string& name, const engine::Vector3& centre,
                          const engine::Vector3& size, bool solid = false, int layer = 0);
  // A trigger volume across the path at z, shown by a renderer until its `T` decides.
  template <typename T>
  T& Volume(const std::string& name, float z) {
    engine::GameObject& box = Box(name, {0, 0.5f, z}, {6, 2, 1});
    box.AddComponent<engine::MeshRenderer>();
    return box.AddComponent<T>();
  }
  // A kinematic sphere on `layer` beside the origin, with its collider on a child.
  engine::GameObject& BodyOnLayer(const char* layer);
  // Moves such a body to `place` at the next physics step.
  static void MoveTo(engine::GameObject& body, const engine::Vector3& place);
  // The current state of layer 0 of the animator on `unit`, checked against `state`.
  static bool InState(const Unit& unit, const std::string& state);
  // How many times the level was reported won.
  int WinsReported() const;
  static std::uint32_t MaskOf(const char* layer);

  engine::ScratchDir folder;
  std::unique_ptr<engine::PreferenceStore> store;
  engine::World world;
  engine::AssetDatabase assets{folder.path()};
  engine::JsonSceneSource source{assets};
  engine::SceneManager scenes{world, source, {}};
  engine::PhysicsWorld physics{world};
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::RecordingEventSink events;
  engine::LogCapture log;

  Session* session = nullptr;
  SessionUnits* units = nullptr;
  PathController* path = nullptr;
  PathCreator* creator = nullptr;
};

}  // namespace flockguard::test
