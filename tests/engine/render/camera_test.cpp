/*
 * Checks how a Camera converts between world, screen and viewport, and which camera counts as the
 * main one. The parameterised test takes screen points into the world and back for several poses,
 * then compares the result with the ray through the same point. The other tests pin down the
 * directions of the screen axes and the choice of Camera::main. The expected numbers assume a
 * screen of 1080 by 1920 pixels.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/support/engine/world_fixture.h"

namespace engine {
namespace {

struct CameraCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  Vector3 position;
  // In degrees.
  Vector3 euler;
  bool orthographic;
};

class CameraProjectionTest : public test::WorldTest,
                             public ::testing::WithParamInterface<CameraCase> {
 protected:
  Camera& MakeCamera() {
    GameObject& object = GameObject::Create("Camera");
    object.transform().set_position(GetParam().position);
    object.transform().set_eulerAngles(GetParam().euler);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographic = GetParam().orthographic;
    // Differs from the default of 60 that the test of the screen conventions relies on.
    camera.fieldOfView = 50;
    return camera;
  }
};

TEST_P(CameraProjectionTest, ScreenPointsAndRaysRoundTrip) {
  Camera& camera = MakeCamera();
  // x and y are pixels and z is the distance in front of the camera. The points are the centre,
  // two opposite corners and one near an edge.
  const Vector3 screenPoints[] = {{540, 960, 7}, {0, 0, 3}, {1080, 1920, 12}, {100, 1700, 0.5f}};
  for (const Vector3& screen : screenPoints) {
    const Vector3 onWorld = camera.ScreenToWorldPoint(screen);
    const Vector3 back = camera.WorldToScreenPoint(onWorld);
    // The tolerance for x and y is in pixels, while that for z is in world units.
    EXPECT_NEAR(back.x, screen.x, 1e-2f);
    EXPECT_NEAR(back.y, screen.y, 1e-2f);
    EXPECT_NEAR(back.z, screen.z, 1e-3f);
    // The ray through the point passes through the world point.
    const Ray ray = camera.ScreenPointToRay(screen);
    const Vector3 toPoint = onWorld - ray.origin;
    // The length of toPoint along the ray. What remains after taking it away is the distance from
    // the point to the ray's line, so the check holds wherever on that line the ray starts. It
    // needs a direction of length 1.
    const float along = glm::dot(toPoint, ray.direction);
    EXPECT_NEAR(glm::length(toPoint - ray.direction * along), 0, 1e-3f);
  }
  // The screen centre looks straight ahead.
  const Ray centre = camera.ScreenPointToRay({540, 960, 0});
  // The dot product of two unit vectors is 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(centre.direction, camera.transform().forward()), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraProjectionTest,
                         ::testing::Values(CameraCase{"origin", {0, 0, 0}, {0, 0, 0}, false},
                                           CameraCase{"tilted", {2, 10, -8}, {45, 30, 0}, false},
                                           CameraCase{
                                               "orthographic", {1, 5, -3}, {90, 0, 0}, true}),
                         [](const ::testing::TestParamInfo<CameraCase>& param) {
                           return std::string(param.param.name);
                         });

using CameraTest = test::WorldTest;

TEST_F(CameraTest, ConventionsOfTheScreen) {
  GameObject& object = GameObject::Create("Camera");
  auto& camera = object.AddComponent<Camera>();
  // A point up and to the right in front of the camera lands up and right on the screen.
  const Vector3 screen = camera.WorldToScreenPoint({1, 1, 10});
  // The centre is at 1080 / 2 = 540 and 1920 / 2 = 960. Larger values mean right and up, so y
  // grows upwards.
  EXPECT_GT(screen.x, 540);
  EXPECT_GT(screen.y, 960);
  EXPECT_FLOAT_EQ(screen.z, 10);
  // The top edge of the view is half the field of view up.
  const Vector3 top = camera.ViewportToWorldPoint({0.5f, 1, 10});
  // Viewport y = 1 is the top edge. With a 60 degree view, half is 30, and at a distance of 10 the
  // edge lies at 10 * tan(30°), about 5.77.
  EXPECT_NEAR(top.y, 10 * std::tan(30 * kDeg2Rad), 1e-4f);
  EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  GameObject& other = GameObject::Create("Other");
  other.AddComponent<Camera>();
  // An enabled camera without the tag is not enough.
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& first = GameObject::Create("First");
  first.set_tag("MainCamera");
  auto& firstCamera = first.AddComponent<Camera>();
  GameObject& second = GameObject::Create("Second");
  second.set_tag("MainCamera");
  auto& secondCamera = second.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &firstCamera);
  // Disabling the component is enough to pass the role on; its object stays active and tagged.
  firstCamera.set_enabled(false);
  EXPECT_EQ(Camera::main(), &secondCamera);
  DestroyImmediate(&second);
  // The first camera still exists but is disabled, and the remaining one has no tag.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
