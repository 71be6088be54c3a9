// Decorations: when a move to a point counts as arrived, the clamp of angles, and the bobbing
// with its refused speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "game/decorations/move_to_point.h"
#include "game/decorations/sys_utils.h"
#include "game/decorations/up_down_movement.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::decorations_test {
namespace {

using engine::Vector3;

struct ArrivalCase {
  const char* name;
  Vector3 parentAt;  // where the parent stands
  Vector3 start;     // the object's local position
  bool useLocal;
  Vector3 point;
  int frames;
  bool finished;
};

class MoveArrival : public engine::test::WorldTest,
                    public ::testing::WithParamInterface<ArrivalCase> {};

// At 5 units a second, 60 frames a second.
TEST_P(MoveArrival, FinishesWithinReachOfThePointMeasuredInTheWorld) {
  const ArrivalCase& c = GetParam();
  engine::GameObject& parent = world.CreateGameObject("Parent");
  parent.transform().set_position(c.parentAt);
  engine::GameObject& flag = world.CreateGameObject("Flag", &parent.transform());
  flag.transform().set_localPosition(c.start);
  auto& move = flag.AddComponent<MoveToPoint>();
  Step();
  move.StartMoveToPoint(c.point, 5, c.useLocal);
  Step(c.frames);
  EXPECT_EQ(move.isFinished, c.finished);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveArrival,
    ::testing::Values(
        // 10 to go: 110 frames to come within 0.86, 120 to get there.
        ArrivalCase{"NotYetWithinReach", {0, 0, 0}, {0, 0, 0}, false, {10, 0, 0}, 108, false},
        ArrivalCase{"WithinReachBeforeTheEnd", {0, 0, 0}, {0, 0, 0}, false, {10, 0, 0}, 112, true},
        // In local space inside a parent 5 away: it gets to the local point, but its world
        // position stays 5 from it, so it never counts as arrived.
        ArrivalCase{
            "LocalInAMovedParentNeverArrives", {5, 0, 0}, {0, 0, 3}, true, {0, 0, 0}, 240, false},
        ArrivalCase{
            "LocalInAParentAtTheOriginArrives", {0, 0, 0}, {0, 0, 3}, true, {0, 0, 0}, 60, true}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(ClampAngle, ReadsAnglesAbove180AsNegativeTurns) {
  struct Case {
    float angle, clamped;
  };
  for (const Case c :
       {Case{270, -90}, Case{180, 180}, Case{181, -179}, Case{-30, -30}, Case{0, 0}, Case{360, 0}})
    EXPECT_EQ(SysUtils::ClampAngle180(c.angle), c.clamped) << c.angle;
  EXPECT_EQ(SysUtils::ClampVector3Angles180({270, 90, 350}), Vector3(-90, 90, -10));
}

class BobbingTest : public engine::test::WorldTest {
 protected:
  engine::TweenManager tweens{world};
};

TEST_F(BobbingTest, BobsBetweenItsBoundsAndRefusesASpeedOfZero) {
  engine::GameObject& flag = world.CreateGameObject("Flag");
  flag.SetActive(false);
  flag.transform().set_position({0, 2, 0});
  auto& bob = flag.AddComponent<UpDownMovement>();
  bob._randomDelay = false;
  bob._offset = 0.5f;
  bob._speed = 1;
  flag.SetActive(true);
  float lowest = 2, highest = 2;
  for (int i = 0; i < 240; ++i) {
    Step();
    lowest = std::min(lowest, flag.transform().position().y);
    highest = std::max(highest, flag.transform().position().y);
  }
  EXPECT_NEAR(highest, 2.5f, 1e-4f);
  EXPECT_NEAR(lowest, 1.5f, 1e-4f);

  engine::GameObject& still = world.CreateGameObject("Still");
  still.SetActive(false);
  still.transform().set_position({0, 2, 0});
  still.AddComponent<UpDownMovement>()._speed = 0;
  still.SetActive(true);
  Step(60);
  EXPECT_EQ(still.transform().position().y, 2.f);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "UpDownMovement on 'Still': _speed 0 must be above 0"));
}

}  // namespace
}  // namespace flockguard::test::decorations_test
