// Keeping the visible units in frame at follow stations.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/primitives.h"
#include "game/camera/camera_follower.h"
#include "tests/support/game/camera_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

class CameraFollowTest : public CameraTest {
 protected:
  // The camera looks down at the origin from far enough back to see x from -8 to 12.
  CameraFollowTest()
      : start(Station("Start", {.move = {2, 10, -25}, .look = {2, 0, 0}, .fov = 60})),
        follow(Station("Follow",
                       {.move = {2, 10, -25}, .look = {0, 1.5f, 0}, .follow = true, .fov = 60})) {}

  engine::GameObject& Body(const std::string& name, const Vector3& position) {
    engine::GameObject& body = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    body.set_name(name);
    body.transform().set_position(position);
    body.AddComponent<CameraFollower>();
    return body;
  }

  bool Follows(const engine::GameObject& object) const {
    for (const auto& entry : controller->Following()) {
      if (entry == &object) return true;
    }
    return false;
  }

  CameraPoint& start;
  CameraPoint& follow;
};

TEST_F(CameraFollowTest, NothingKeptInFrameCentresOnTheOrigin) {
  StartLevel(start);
  ASSERT_TRUE(controller->Following().empty());
  EXPECT_EQ(controller->GetCenterCamera(), engine::vec3::zero);
}

TEST_F(CameraFollowTest, TheCentreSpansTheVisibleUnitsAtTheLookPointsHeight) {
  engine::GameObject& left = Body("Left", {-2, 0, 3});
  engine::GameObject& right = Body("Right", {6, 4, -1});
  engine::GameObject& behind = Body("Behind", {2, 0, -60});
  StartLevel(start);
  EXPECT_TRUE(Follows(left));
  EXPECT_TRUE(Follows(right));
  EXPECT_FALSE(Follows(behind)) << "only what a camera sees is kept in frame";

  controller->MoveToPoint(follow);
  const Vector3 centre = controller->GetCenterCamera();
  EXPECT_TRUE(Near(centre, {2, 1.5f, 1}));
  EXPECT_TRUE(Near(controller->followingPoint->position(), centre));

  // Leaving every camera's view drops a unit from the list.
  right.transform().set_position({2, 0, -60});
  Step();
  EXPECT_FALSE(Follows(right));
  EXPECT_TRUE(Near(controller->GetCenterCamera(), {-1, 1.5f, 1.5f}));
}

TEST_F(CameraFollowTest, ABodyMadeDuringAFrameIsKeptInFrameAtOnce) {
  StartLevel(start);
  engine::GameObject* spawned = nullptr;
  auto& spawner = world.CreateGameObject("Spawner").AddComponent<engine::test::Recorder>();
  spawner.onUpdate = [&](engine::test::Recorder& self) {
    if (spawned == nullptr) spawned = &Body("Spawned", {0, 0, 0});
    self.onUpdate = nullptr;
  };
  Step(2);  // the spawner starts, then makes the body after the frame's starts
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(Follows(*spawned)) << "seen in the frame it was made, before its own Start";
}

// Every position lies off the origin, so a box that did not start at the first entry would show.
TEST_F(CameraFollowTest, ADestroyedUnitIsLeftOutOfTheCentre) {
  CameraPoint& aside =
      Station("Aside", {.move = {2, 10, -25}, .look = {6, 1.5f, 5}, .follow = true, .fov = 60});
  engine::GameObject& nearer = Body("Nearer", {4, 0, 3});
  Body("Farther", {10, 0, 7});
  StartLevel(start);
  controller->MoveToPoint(aside);
  ASSERT_TRUE(Near(controller->GetCenterCamera(), {7, 1.5f, 5}));
  // Listed twice, so one entry outlives the follower's own removal, and in the first place.
  controller->Following().insert(controller->Following().begin(), &nearer);
  world.DestroyImmediate(&nearer);
  EXPECT_TRUE(Near(controller->GetCenterCamera(), {8, 1.5f, 6}));
}

}  // namespace
}  // namespace flockguard::test
