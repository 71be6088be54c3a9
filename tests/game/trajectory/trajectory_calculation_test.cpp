// The predicted flight: its points and where it meets things, worked out step by step, and run in
// the physics world without any trap hearing of it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/type_builder.h"
#include "game/trajectory/math_calculation.h"
#include "game/trajectory/physic_calculated_body.h"
#include "game/trajectory/physic_calculation.h"
#include "game/trajectory/physic_react.h"
#include "tests/support/engine/math_assertions.h"
#include "trajectory_fixture.h"

namespace flockguard::test::trajectory_calculation_test {
namespace {

using engine::Vector3;
using engine::testing_support::Near;

struct FlightCase {
  const char* name;
  // Called with the running test before the calculation, to build the obstacles in that test's
  // world.
  std::function<void(TrajectoryTest&)> level;  // what stands in the way
  Vector3 speed;
  // A sample of the row: indexes left out are not checked.
  std::vector<std::pair<int, Vector3>> points;  // index, expected point
  std::optional<Vector3> first;
  // Index into Points where the second hit ends the flight; empty when there are fewer than two
  // hits.
  std::optional<int> second;
};

// Wall is protected in the fixture. The using-declaration makes it public here, so that the level
// lambdas, which are no members, can call it. They cast the TrajectoryTest they get to MathFlight,
// which holds because PointsAndCollisions passes itself.
class MathFlight : public TrajectoryTest, public ::testing::WithParamInterface<FlightCase> {
 public:
  using TrajectoryTest::Wall;
};

TEST_P(MathFlight, PointsAndCollisions) {
  const FlightCase& c = GetParam();
  c.level(*this);
  TrajectoryConfig config;
  config.simulationFramesCount = 40;
  MathCalculation calculation(config);
  const TrajectoryResult& result =
      calculation.ShowTrajectory(*BallTemplate(), Vector3(0, 0, 0), c.speed, Vector3(0, 0, 0));
  // The row has its full 40 points even where a second bounce ends the flight early; then only the
  // index tells where it ended.
  ASSERT_EQ(result.Points.size(), 40u);
  for (const auto& [index, point] : c.points)
    EXPECT_TRUE(Near(result.Points[static_cast<std::size_t>(index)], point, 1e-5f))
        << "point " << index;
  // An assert, so that the dereference below is reached only when both sides agree that there was
  // a hit.
  ASSERT_EQ(result.FirstCollisionPoint.has_value(), c.first.has_value());
  if (c.first) {
    EXPECT_TRUE(Near(*result.FirstCollisionPoint, *c.first, 1e-4f));
  }
  EXPECT_EQ(result.SecondCollisionPointIndex, c.second);
}

const auto kNothing = [](TrajectoryTest&) {};
// The free flight of (0, 10, 5) from the origin under the default gravity, 0.02 s a step.
const std::vector<std::pair<int, Vector3>> kFreeFlight = {
    {0, {0, 0, 0}}, {1, {0, 0, 0}}, {2, {0, 0.196076f, 0.1f}}};

// The expected points follow from a step that first adds gravity to the speed and then moves.
// Points 0 and 1 are both the start; point 2 rises by 10 * 0.02 - 9.81 * 0.02² = 0.196076 and goes
// 5 * 0.02 = 0.1 forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathFlight,
    ::testing::Values(
        FlightCase{
            "NothingInTheWay", kNothing, {0, 10, 5}, kFreeFlight, std::nullopt, std::nullopt},
        FlightCase{"ATriggerVolumeIsFlownThrough",
                   [](TrajectoryTest& test) {
                     // The volume spans z 0.4 to 0.6 and y -1.5 to 2.5. The flight enters it
                     // around point 5, at a height of about 0.76, so the missing collision is not
                     // due to passing it by.
                     static_cast<MathFlight&>(test).Wall({0, 0.5f, 0.5f}, {4, 4, 0.2f}, true);
                   },
                   {0, 10, 5},
                   kFreeFlight,
                   std::nullopt,
                   std::nullopt},
        // A wall across z = 1 (its face at 0.9): the flight comes back along -z.
        FlightCase{
            "AWallSendsItBack",
            [](TrajectoryTest& test) {
              // At 0.2 a step, free flight has point 5 at z 0.8 and the next at 1.0, which crosses
              // the face at 0.9 half way. Point 5 becomes that hit, with half a step's fall added:
              // -0.03924 - 0.00981 = -0.04905. Point 6 is a full step back from it, 0.9 - 0.2 =
              // 0.7. The ball's radius of 0.1 is not taken off the hit.
              static_cast<MathFlight&>(test).Wall({0, 0, 1}, {10, 10, 0.2f});
            },
            {0, 0, 10},
            {{4, {0, -0.023544f, 0.6f}}, {5, {0, -0.04905f, 0.9f}}, {6, {0, -0.06867f, 0.7f}}},
            Vector3(0, -0.04905f, 0.9f),
            std::nullopt},
        // Two walls facing each other: the row ends at the second bounce.
        FlightCase{"TheSecondBounceEndsTheRow",
                   [](TrajectoryTest& test) {
                     static_cast<MathFlight&>(test).Wall({0, 0, 1}, {10, 10, 0.2f});
                     // The near face is at z -0.95. From 0.9 at point 5 the flight returns by 0.2
                     // a step and is at 0.9 - 9 * 0.2 = -0.9 at point 14; the next step would
                     // cross the face, hence index 14.
                     static_cast<MathFlight&>(test).Wall({0, 0, -1.05f}, {10, 10, 0.2f});
                   },
                   {0, 0, 10},
                   {{5, {0, -0.04905f, 0.9f}}},
                   Vector3(0, -0.04905f, 0.9f),
                   14}),
    [](const auto& entry) { return std::string(entry.param.name); });

// Notes every contact it is told of, as a trap would act on it.
class TrapProbe : public PhysicReact {
  FG_REFLECTED(TrapProbe, PhysicReact)

 public:
  int contacts = 0;
  int triggers = 0;
  void OnTriggerEnter(engine::Collider&) override { ++triggers; }

 protected:
  void OnContactSave(const engine::Collision&) override { ++contacts; }
};

FG_DEFINE_TYPE(TrapProbe) {}

class PhysicFlight : public TrajectoryTest {};

TEST_F(PhysicFlight, TheCopyFliesAsLaunchedAndNothingHearsOfIt) {
  engine::GameObject& trap = Wall({0, 1, 2}, {4, 4, 0.2f}, true);
  auto& probe = trap.AddComponent<TrapProbe>();
  // The top is at y -0.1. The ball comes down on it after some 37 steps, within the 60 predicted,
  // so a prediction that told the ground of its contacts would be counted.
  engine::GameObject& ground = Wall({0, -0.6f, 0}, {40, 1, 40});
  ground.AddComponent<TrapProbe>();
  // Its underside starts at y 0, 0.1 above the ground, so it would fall if the prediction's steps
  // moved it as well.
  engine::GameObject& crate = Wall({3, 0.5f, 0}, {1, 1, 1});
  crate.AddComponent<engine::Rigidbody>();  // dynamic, on no list of bodies
  Step();
  const Vector3 crateBefore = crate.transform().position();

  TrajectoryConfig config;
  config.simulationFramesCount = 60;
  PhysicCalculation calculation(config);
  const Vector3 speed(0, 3, 4);
  const TrajectoryResult& result =
      calculation.ShowTrajectory(*BallTemplate(), Vector3(0, 0.5f, 0), speed, Vector3(0, 0, 0));

  // Unlike the worked-out row, this one starts after the first physics step. The tolerance of 0.01
  // covers the 0.004 that gravity takes in it, but not the 0.08 forward that a ball merely dropped
  // would lack.
  EXPECT_TRUE(Near(result.Points[0], Vector3(0, 0.5f, 0) + speed * 0.02f, 0.01f))
      << "launched, not dropped";
  EXPECT_GT(result.Points[30].z, 2.f) << "past the trap";
  EXPECT_EQ(probe.triggers, 0);
  EXPECT_EQ(probe.contacts, 0);
  EXPECT_EQ(ground.GetComponent<TrapProbe>()->contacts, 0);
  // Compared exactly: the prediction may not shift other bodies even slightly.
  EXPECT_EQ(crate.transform().position(), crateBefore);
  EXPECT_EQ(world.Find("Ball(Clone)"), nullptr) << "the copy is gone";
  EXPECT_TRUE(physics.autoSimulation);

  // A real throw follows the row.
  engine::GameObject* ball =
      engine::Instantiate(*BallTemplate(), Vector3(0, 0.5f, 0), engine::kIdentityRotation);
  ball->GetComponent<engine::Rigidbody>()->set_velocity(speed);
  for (int i = 0; i < 10; ++i)
    physics.Simulate(0.02f);
  // Points[0] is the state after one step, so ten steps match Points[9].
  EXPECT_TRUE(Near(ball->transform().position(), result.Points[9], 1e-4f));
  // Fifty steps in all is 1 s; at speed 4 the ball reaches the trap at z 1.9 after about 24. The
  // count of 1 also proves that the probe can hear a ball, which gives the zeros above their
  // meaning.
  for (int i = 0; i < 40; ++i)
    physics.Simulate(0.02f);
  EXPECT_EQ(probe.triggers, 1) << "the real throw does cross the trap";
}

TEST_F(PhysicFlight, RegisteredBodiesAreSwitchedForThePredictionOnly) {
  engine::GameObject& thrower = world.CreateGameObject("Thrower");
  // Kept inactive while its lists and callback are filled, so that the body becomes active fully
  // wired.
  thrower.SetActive(false);
  auto& body = thrower.AddComponent<PhysicCalculatedBody>();
  // Both probes are of one type; only the list each is put on decides how the prediction treats
  // it.
  auto& react = thrower.AddComponent<TrapProbe>();
  auto& brain = thrower.AddComponent<TrapProbe>();
  body._reactors.emplace_back(&react);
  body._disableBySimulation.emplace_back(&brain);
  int ended = 0;
  body.OnEndSimulate.push_back([&] { ++ended; });
  thrower.SetActive(true);

  // Static calls that name no body: they must find the active one by themselves.
  PhysicCalculatedBody::StartSimulation();
  EXPECT_TRUE(body.IsSimulate());
  EXPECT_FALSE(brain.enabled());
  EXPECT_TRUE(react.IsSimulationEnabled());
  // The two lists are undone at different times: the disabled component is back on at once, while
  // the reactor keeps its simulation flag until Step finishes the frame.
  PhysicCalculatedBody::EndSimulation();
  EXPECT_FALSE(body.IsSimulate());
  EXPECT_TRUE(brain.enabled());
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(react.IsSimulationEnabled()) << "until the end of the frame";
  Step();
  EXPECT_FALSE(react.IsSimulationEnabled());
}

}  // namespace
}  // namespace flockguard::test::trajectory_calculation_test
