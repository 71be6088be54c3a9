// How a unit moves: kinematically on the ground, under the solver in the air, and stopped by
// obstacles that do not move.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "game/units/path_controller.h"
#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Sends units over the edge of a platform and against obstacles, telling from the rigidbody's
// kinematic flag whether a unit moves itself or is left to the solver. The edge test follows one
// unit through walking, falling and walking again, so its checks depend on their order.
// UnitObstacle repeats one straight walk against different boxes. The path offset is set to 0
// before the path is made, which keeps the routes on x = 0.
bool Simulated(const Unit& unit) {
  return !unit.GetComponent<engine::Rigidbody>()->isKinematic();
}

using UnitMotion = LevelTest;

TEST_F(UnitMotion, WalksOffAnEdgeFallsAndWalksOnOnceLanded) {
  path->offsetPath = 0;
  // A platform 1 m high ending at z = 2, the level's ground below it.
  Box("Platform", {0, 0.5f, 0}, {4, 1, 4}, true, engine::LayerMask::NameToLayer("Ground"));
  // Both points lie at platform height, so the route itself does not lead down; the missing ground
  // does.
  MakePath({{0, 1, 0}, {0, 1, 30}});
  Unit& unit = MakeUnit(true, {0, 1, 0});
  // At 2 m/s the unit covers about 1 m here and is still short of the edge at z = 2.
  StepSeconds(0.5);
  EXPECT_FALSE(Simulated(unit)) << "on the platform it walks kinematically";
  EXPECT_NEAR(unit.transform().position().y, 1, 1e-3f) << "at the platform's height";

  bool fell = false;
  for (int frame = 0; frame < 120 && !fell; ++frame) {
    Step();
    fell = Simulated(unit);
  }
  ASSERT_TRUE(fell) << "past the edge the solver takes it";
  EXPECT_GT(unit.transform().position().z, 2 - 0.3f) << "its feet left the platform first";

  StepSeconds(1.5);
  EXPECT_FALSE(Simulated(unit)) << "landed, it walks kinematically again";
  EXPECT_NEAR(unit.transform().position().y, 0, 0.05f);
  // Measuring starts after the landing, so the distance covered while falling does not count
  // towards the speed.
  const float landedAt = unit.transform().position().z;
  StepSeconds(1);
  EXPECT_NEAR(unit.transform().position().z - landedAt, 2, 0.1f) << "at its speed";
}

// A box that is not solid is a trigger volume, and one without `kinematic` has no rigidbody.
struct ObstacleCase {
  const char* name;
  bool solid;
  bool kinematic;  // on a kinematic body rather than static
  const char* layer;
  bool stops;
};
void PrintTo(const ObstacleCase& entry, std::ostream* out) {
  *out << entry.name;
}

class UnitObstacle : public LevelTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(UnitObstacle, OnlyASolidObstacleThatDoesNotMoveStopsIt) {
  const ObstacleCase& obstacle = GetParam();
  path->offsetPath = 0;
  MakePath({{0, 0, 0}, {0, 0, 30}});
  engine::GameObject& wall = Box("Wall", {0, 1, 3}, {4, 2, 0.5f}, obstacle.solid,
                                 engine::LayerMask::NameToLayer(obstacle.layer));
  // The body is made kinematic before the next step, so the wall does not start to fall.
  if (obstacle.kinematic) wall.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  Unit& unit = MakeUnit(true, {0, 0, 0});
  // Unhindered, three seconds at 2 m/s lead to z = 6, past the 5 asked for below.
  StepSeconds(3);
  const float z = unit.transform().position().z;
  if (obstacle.stops) {
    // The wall is 0.5 deep, so its face is at 2.75. Another 0.3 for the unit's body and 0.1 of
    // slack give a bound of 2.55.
    EXPECT_LT(z, 3 - 0.25f - 0.3f + 0.1f) << "it stands before the wall";
    // The lower bound rules out a unit that did not walk at all.
    EXPECT_GT(z, 2) << "it walked up to it";
  } else {
    EXPECT_GT(z, 5) << "it walked through";
  }
  EXPECT_FALSE(Simulated(unit));
}

// The first and last rows differ in their layer alone, so it is the layer that lets the unit
// through.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, UnitObstacle,
    ::testing::Values(ObstacleCase{"StaticWall", true, false, "Default", true},
                      ObstacleCase{"KinematicWall", true, true, "Default", true},
                      ObstacleCase{"TriggerVolume", false, false, "Default", false},
                      // Units pass through one another.
                      ObstacleCase{"OnTheUnitsOwnLayer", true, false, "Player", false}),
    CaseName{});

}  // namespace
}  // namespace flockguard::test
