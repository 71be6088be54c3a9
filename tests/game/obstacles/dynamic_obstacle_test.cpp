// Moving obstacles: where automatic motion puts the body over time, there and back or round
// again, the first value applied, and the mistakes a designer can make with one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "game/obstacles/dynamic_obstacle.h"
#include "game/obstacles/moving.h"
#include "game/obstacles/obstacle_multiply_speed.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::dynamic_obstacle_test {
namespace {

using engine::LogLevel;
using engine::Vector3;

class ObstacleTest : public engine::test::WorldTest {
 protected:
  // A kinematic block at z = 10 moved by a Moving between the two offsets; not yet awake.
  DynamicObstacle& Block(const Vector3& min, const Vector3& max, AutoModeLoopType loop, float speed,
                         bool kinematic = true) {
    engine::GameObject& block = world.CreateGameObject("Block");
    block.SetActive(false);
    block.transform().set_position({0, 0, 10});
    block.AddComponent<engine::BoxCollider>();
    auto& body = block.AddComponent<engine::Rigidbody>();
    body.set_isKinematic(kinematic);
    auto& obstacle = block.AddComponent<DynamicObstacle>();
    auto moving = std::make_shared<Moving>();
    moving->_min = min;
    moving->_max = max;
    obstacle._movingType = moving;
    obstacle.Handler = &body;
    obstacle._autoLoopType = loop;
    obstacle._speed = speed;
    return obstacle;
  }
  // One fixed step per frame.
  void Steps(int count) { Step(count, engine::Time::fixedDeltaTime()); }
  // Steps until `seconds` of the parameter's time have been applied to the body: a frame for
  // Start (fixed steps come after it), then the step that applies time 0 and one per fixed step.
  void Run(float seconds) {
    Steps(1 + static_cast<int>(std::lround(seconds / engine::Time::fixedDeltaTime())) + 1);
  }
  static float Z(const DynamicObstacle& obstacle) { return obstacle.transform().position().z; }

  engine::PhysicsWorld physics{world};
};

struct MotionCase {
  const char* name;
  Vector3 min, max;
  AutoModeLoopType loop;
  float seconds;
  float z;
};

class ObstacleMotion : public ObstacleTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ObstacleMotion, PutsTheBodyAlongItsPath) {
  const MotionCase& c = GetParam();
  DynamicObstacle& obstacle = Block(c.min, c.max, c.loop, 1);
  obstacle.gameObject().SetActive(true);
  Run(c.seconds);
  EXPECT_NEAR(Z(obstacle), c.z, 1e-3f);
}

constexpr Vector3 kZero{0, 0, 0};
constexpr Vector3 kAhead{0, 0, 4};

INSTANTIATE_TEST_SUITE_P(
    Cases, ObstacleMotion,
    ::testing::Values(
        MotionCase{"StartsAtTheFirstEnd", kZero, kAhead, AutoModeLoopType::PingPong, 0, 10},
        MotionCase{"PingPongHalfWayOut", kZero, kAhead, AutoModeLoopType::PingPong, 0.5f, 12},
        MotionCase{"PingPongAtTheFarEnd", kZero, kAhead, AutoModeLoopType::PingPong, 1, 14},
        MotionCase{"PingPongOnTheWayBack", kZero, kAhead, AutoModeLoopType::PingPong, 1.5f, 12},
        MotionCase{"PingPongHomeAgain", kZero, kAhead, AutoModeLoopType::PingPong, 2, 10},
        MotionCase{"RepeatHalfWay", kZero, kAhead, AutoModeLoopType::Repeat, 0.5f, 12},
        MotionCase{"RepeatStartsOver", kZero, kAhead, AutoModeLoopType::Repeat, 1.2f, 10.8f},
        // The start stands mid-path: motion goes on from there, no jump to an end.
        MotionCase{
            "MidPathStartsWhereItStands", {0, 0, -2}, {0, 0, 2}, AutoModeLoopType::PingPong, 0, 10},
        MotionCase{"MidPathGoesOnFromThere",
                   {0, 0, -2},
                   {0, 0, 2},
                   AutoModeLoopType::PingPong,
                   0.2f,
                   10.8f},
        MotionCase{
            "IdenticalEndsNeverMove", {0, 0, 3}, {0, 0, 3}, AutoModeLoopType::Repeat, 0.5f, 10}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(ObstacleTest, AValueIsClampedToThePath) {
  DynamicObstacle& obstacle = Block(kZero, kAhead, AutoModeLoopType::PingPong, 1);
  obstacle._autoMove = false;
  obstacle.StartMoveFromThisPosition = false;  // else the first value is where it stands
  obstacle.gameObject().SetActive(true);
  obstacle.SetValue(1.7f);
  EXPECT_EQ(obstacle.Value(), 1.f);
  Steps(1);
  EXPECT_NEAR(Z(obstacle), 14, 1e-4f);
  obstacle.SetValue(-3);
  EXPECT_EQ(obstacle.Value(), 0.f);
}

TEST_F(ObstacleTest, AnObstacleWithoutAMovingTypeSaysSoOnce) {
  DynamicObstacle& obstacle = Block(kZero, kAhead, AutoModeLoopType::PingPong, 1);
  obstacle._movingType = nullptr;
  obstacle.gameObject().SetActive(true);
  Steps(30);
  EXPECT_EQ(log.Count(LogLevel::Error, "DynamicObstacle on 'Block': тип передвижения не задан"), 1);
  EXPECT_EQ(Z(obstacle), 10);
}

TEST_F(ObstacleTest, ADynamicBodyIsMadeKinematicWithAWarning) {
  DynamicObstacle& obstacle = Block(kZero, kAhead, AutoModeLoopType::PingPong, 1, false);
  obstacle.gameObject().SetActive(true);
  Steps(10);
  EXPECT_TRUE(obstacle.Handler->isKinematic());
  EXPECT_EQ(log.Count(LogLevel::Warning, "Динамическим препядствиям запрещено иметь физику"), 1);
}

// A moving type that cannot tell where the body's start lies on its path.
class Shift : public DynamicMovingType {
  FG_REFLECTED(Shift, DynamicMovingType)

 public:
  void Update(float normalValue) override { Handler()->MovePosition({normalValue, 0, 10}); }
};

FG_DEFINE_TYPE(Shift) {}

TEST_F(ObstacleTest, AMovingTypeWithoutItsInverseStartsFromTheValueWithAWarning) {
  DynamicObstacle& obstacle = Block(kZero, kAhead, AutoModeLoopType::PingPong, 1);
  obstacle._movingType = std::make_shared<Shift>();
  obstacle._autoMove = false;
  obstacle.gameObject().SetActive(true);
  obstacle.SetValue(0.5f);
  Steps(1);
  EXPECT_NEAR(obstacle.transform().position().x, 0.5f, 1e-5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "не умеет начинать движение с стартовой позиции"));
}

TEST_F(ObstacleTest, ASpeedCurveRunsItFasterUntilSwitchedOff) {
  DynamicObstacle& obstacle = Block(kZero, kAhead, AutoModeLoopType::Repeat, 0.5f);
  auto& faster = obstacle.gameObject().AddComponent<ObstacleMultiplySpeed>();
  faster._speedMultiply = engine::AnimationCurve({{0, 2, 0, 0}});
  obstacle.gameObject().SetActive(true);
  Steps(3);
  const float from = Z(obstacle);
  Steps(10);
  const float seconds = 10 * engine::Time::fixedDeltaTime();
  EXPECT_NEAR(Z(obstacle) - from, 4 * seconds, 1e-4f) << "the whole path in a second, not two";
  EXPECT_FLOAT_EQ(obstacle.Speed(), 1);
  faster.set_enabled(false);
  EXPECT_FLOAT_EQ(obstacle.Speed(), 0.5f);
}

}  // namespace
}  // namespace flockguard::test::dynamic_obstacle_test
