#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "engine/tween/tween_manager.h"
#include "game/framework/dispose_container.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/recording_event_sink.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard::test {

// A level scene of the fixture: a session with its units and level, a path along +z
// over a ground plate, and the objects a test adds.
struct LevelSpec {
  LevelSpec(std::string sceneName, std::string moreObjects = {},
            std::vector<float> pointsZ = {0, 5, 10})
      : name(std::move(sceneName)), objects(std::move(moreObjects)), pathZ(std::move(pointsZ)) {}

  std::string name;
  std::string objects;  // more object entries, each followed by a comma
  std::vector<float> pathZ;
};

// Content written to a scratch folder, a world with physics, tweens and animation, a store for
// saved values and a recording sink for the SDK events. Levels() makes the build list.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest();
  ~SessionTest() override;

  void Write(const std::string& path, const std::string& text);
  // Writes the levels as scenes 0..n-1 of the build list and loads scene `first`.
  void Levels(const std::vector<LevelSpec>& levels, int first = 0);
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      world.Step(kFrame);
  }
  // A player or hostile unit object entry at (x, 0, z), from the fixture's unit templates.
  static std::string UnitAt(const std::string& id, bool player, float x, float z);

  std::vector<std::string> Popups() const;
  std::vector<std::string> EventNames() const;

  static constexpr double kFrame = 1.0 / 60.0;

  engine::ScratchDir folder;
  std::unique_ptr<engine::PreferenceStore> store;
  engine::World world;
  engine::AssetDatabase assets{folder.path() / "content"};
  engine::JsonSceneSource source{assets};
  std::optional<engine::SceneManager> scenes;
  engine::PhysicsWorld physics{world};
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::RecordingEventSink events;
  engine::LogCapture log;

 private:
  std::vector<std::string> popups;
  std::vector<DisposeContainer> popupRequests;
};

}  // namespace flockguard::test
