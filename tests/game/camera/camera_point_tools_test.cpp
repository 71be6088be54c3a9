// The two editor tools that place a station from a camera and a camera from a station.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "tests/support/game/camera_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

// These tests carry a station's position, look direction and field of view over to a camera, and
// read a station's points back from one. The station is built once in the constructor, and each
// camera is added by hand, so no level has to be started. The station's curCamera picks the camera
// to work on, and the camera tagged MainCamera stands in when it is null. The way back also casts
// a ray ahead of the camera to find a new look point.
class CameraPointToolsTest : public CameraTest {
 protected:
  CameraPointToolsTest()
      : station(Station(
            "Station",
            {.move = {3, 2, 1}, .look = {3, 2, 11}, .triggerAt = {90, 0, 90}, .fov = 35})) {}

  engine::Camera& StandaloneCamera(const std::string& name, const Vector3& position) {
    engine::GameObject& object = world.CreateGameObject(name);
    object.transform().set_position(position);
    return object.AddComponent<engine::Camera>();
  }

  CameraPoint& station;
};

TEST_F(CameraPointToolsTest, SetCameraToPointUsesItsOwnCameraElseTheMainOne) {
  for (bool ownCamera : {true, false}) {
    SCOPED_TRACE(ownCamera ? "curCamera" : "main camera");
    // The camera starts far from the station at (-9, -9, -9), so a match below can only come from
    // the tool. In the second pass the untagged "Own" camera still exists, and the tag must lead
    // to the new one.
    engine::Camera& camera = StandaloneCamera(ownCamera ? "Own" : "Main", {-9, -9, -9});
    if (ownCamera) {
      station.curCamera = &camera;
    } else {
      station.curCamera = nullptr;
      camera.gameObject().set_tag("MainCamera");
    }
    station.SetCameraToPoint();
    EXPECT_TRUE(Near(camera.transform().position(), {3, 2, 1}));
    // From (3, 2, 1) to the look point (3, 2, 11) is (0, 0, 10), which gives a forward of (0, 0,
    // 1).
    EXPECT_TRUE(Near(camera.transform().forward(), {0, 0, 1}));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 35);
  }
}

TEST_F(CameraPointToolsTest, SetCameraToPointWithoutAnyCameraIsReported) {
  // The test makes no camera and tags none, so the fallback has nothing to find. The tool must
  // then log exactly one error that names the station.
  station.SetCameraToPoint();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Station"), 1);
}

struct LookCase {
  const char* name;
  std::optional<float> wallZ;  // a wall across the camera's view, if any
  Vector3 rotatePoint;         // where the look point ends
};

class CameraPointLookSearchTest : public CameraPointToolsTest,
                                  public ::testing::WithParamInterface<LookCase> {};

// The camera at (0, 1, -5) looks along +z; the ray starts on its near plane.
TEST_P(CameraPointLookSearchTest, SetPointsToCameraTakesTheCameraAndWhatItLooksAt) {
  const LookCase c = GetParam();
  if (c.wallZ) {
    engine::GameObject& wall = world.CreateGameObject("Wall");
    wall.transform().set_position({0, 0, *c.wallZ});
    // The box is 1 deep, so the face towards the camera lies half a unit before wallZ: a wall at
    // 20 is hit at 19.5. At 20 wide and high it also covers the ray at x 0, y 1.
    wall.AddComponent<engine::BoxCollider>().set_size({20, 20, 1});
  }
  engine::Camera& camera = StandaloneCamera("Eye", {0, 1, -5});
  camera.fieldOfView = 50;
  station.curCamera = &camera;
  Step();
  station.SetPointsToCamera();
  EXPECT_FLOAT_EQ(station.fov, 50);
  EXPECT_TRUE(Near(station.movePoint->position(), {0, 1, -5}));
  // Without a hit the look point keeps the (3, 2, 11) the station was built with, although the
  // move point and the field of view are still taken. The wall at 320 has its face more than 300
  // units ahead and counts as no hit.
  EXPECT_TRUE(Near(station.rotatePoint->position(), c.rotatePoint, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Walls, CameraPointLookSearchTest,
                         ::testing::Values(LookCase{"WallInReach", 20, {0, 1, 19.5f}},
                                           LookCase{"WallBeyondReach", 320, {3, 2, 11}},
                                           LookCase{"NothingToHit", std::nullopt, {3, 2, 11}}),
                         engine::testing_support::CaseName{});

}  // namespace
}  // namespace flockguard::test
