#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/math/math.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/tween/tween_manager.h"
#include "game/camera/camera_controller.h"
#include "game/camera/camera_point.h"
#include "game/camera/camera_trigger_point.h"
#include "tests/support/engine/math_assertions.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard {
class Session;
class Unit;
}  // namespace flockguard

namespace flockguard::test {

// How one station of a test level is built.
struct StationLayout {
  engine::Vector3 move{0, 0, 0};
  engine::Vector3 look{0, 0, 10};
  engine::Vector3 triggerAt{0, 0, 0};
  bool follow = false;
  float moveTime = 2;
  float rotateTime = 2;
  float fov = 90;
  float fovDuration = 2;
  bool triggerUnderStation = false;  // else the trigger stands alone at the scene root
};

// A small level built in code: a session (kept from starting on its own, so tests call the camera
// steps themselves) with its camera controller, physics, tweens and visibility.
class CameraTest : public engine::test::WorldTest {
 protected:
  CameraTest();

  // A station with its move and look points, a visible trigger volume and a marker at y = 0.5.
  CameraPoint& Station(const std::string& name, const StationLayout& layout);
  // SetupCamera and InitializeCamera with `start` as the start station, then one frame, after
  // which the camera stands at the start station and every component has started.
  void StartLevel(CameraPoint& start);
  // A unit whose (kinematic) body is a box at `position`; it does not walk.
  Unit& MakeUnit(const std::string& name, bool player, const engine::Vector3& position);

  engine::Camera& Eye() const { return *controller->CurCamera(); }
  // Degrees between the camera's view and the direction to `point`.
  float AngleOffView(const engine::Vector3& point) const;
  void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

  engine::AssetDatabase assets{std::filesystem::temp_directory_path()};
  engine::PhysicsWorld physics{world};
  engine::TweenManager tweens{world};
  engine::RenderWorld render{world};
  std::shared_ptr<engine::Template> cameraTemplate;
  Session* session = nullptr;
  CameraController* controller = nullptr;
};

}  // namespace flockguard::test
