// The dots of the aid: which points they stand on, the refused dot step, the marker, and the
// wrapper that passes on only aim points that moved far enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "game/trajectory/trajectory_call_optimazed.h"
#include "game/trajectory/trajectory_display.h"
#include "trajectory_fixture.h"

namespace flockguard::test::trajectory_display_test {
namespace {

using engine::Vector3;

struct LayoutCase {
  const char* name;
  int dots;
  int every;
  // Its size is also the number of dots expected to show.
  std::vector<float> dotHeights;  // of the shown dots, in order
};

class DotLayout : public TrajectoryTest, public ::testing::WithParamInterface<LayoutCase> {};

// Straight up at 10 from y = 0 with 6 points: heights 0, 0, 0.196076, 0.388228, ...
TEST_P(DotLayout, DotsStandOnEveryNthPoint) {
  const LayoutCase& c = GetParam();
  // The config is written before the launcher becomes active, so that the display finds these
  // values. The single curve key keeps the dot size at 1 for every distance.
  WriteConfig(R"(, "_objectsCount": )" + std::to_string(c.dots) +
              R"(, "_simulationFramesCount": 6, "_emitBallEachSimulationStep": )" +
              std::to_string(c.every) +
              R"(, "_sizeByDistance": {"keys": [{"time": 0, "value": 1}]})");
  engine::GameObject& launcher = world.CreateGameObject("Launcher");
  // Inactive until the template and velocity are set, so that the display does not start without
  // them.
  launcher.SetActive(false);
  auto& display = launcher.AddComponent<TrajectoryDisplay>();
  display._bulletTemplate = BallTemplate();
  display._velocity = Vector3(0, 10, 0);
  launcher.SetActive(true);

  display.EnableTrajectory();
  // The aim point lies far off the flight on purpose: the expected heights come from _velocity
  // alone.
  display.UpdateTrajectory(Vector3(7, 7, 7));
  std::vector<float> heights;
  for (engine::GameObject* dot : display.ShownDots())
    heights.push_back(dot->transform().position().y);
  ASSERT_EQ(heights.size(), c.dotHeights.size());
  for (std::size_t i = 0; i < heights.size(); ++i)
    EXPECT_NEAR(heights[i], c.dotHeights[i], 1e-5f) << "dot " << i;
  // Checked both ways: the error must appear for a step of 0, which could never advance along the
  // row, and must not appear for a valid step.
  EXPECT_EQ(log.Contains(engine::LogLevel::Error, "_emitBallEachSimulationStep is 0"),
            c.every == 0);

  display.DisableTrajectory();
  EXPECT_TRUE(display.ShownDots().empty());
}

// Either limit can end the row. With 4 dots and a step of 1 the dots run out at point 3. With 5
// dots and a step of 2 the points run out: only 0, 2 and 4 exist among 6, so three dots show, the
// last at 0.6 - 6 * 0.003924 = 0.576456.
INSTANTIATE_TEST_SUITE_P(
    Cases, DotLayout,
    ::testing::Values(LayoutCase{"EveryPointWhileDotsLast", 4, 1, {0, 0, 0.196076f, 0.388228f}},
                      LayoutCase{"EverySecondPoint", 5, 2, {0, 0.196076f, 0.576456f}},
                      LayoutCase{"AStepOfZeroShowsNoDots", 5, 0, {}}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(TrajectoryTest, TheMarkerStandsWhereTheFlightFirstMeetsSomething) {
  // Few dots on a long row: at 0.2 a step the three dots stand at z 0, 0 and 0.2, while the flight
  // reaches the wall's face at 0.9 well inside its 20 points. The marker therefore cannot be
  // standing on a dot.
  WriteConfig(R"(, "_objectsCount": 3, "_simulationFramesCount": 20,
      "_emitBallEachSimulationStep": 1,
      "_rigballCollisionTemplate": {"$asset": "templates/marker.json"})");
  const std::filesystem::path marker = folder.path() / "templates/marker.json";
  std::filesystem::create_directories(marker.parent_path());
  // The temporary stream closes at the end of the statement, so the whole file is on disk before
  // the display becomes active.
  std::ofstream(marker) << R"({"template": "Marker", "objects": [{"name": "Marker"}]})";
  engine::GameObject& launcher = world.CreateGameObject("Launcher");
  launcher.SetActive(false);
  auto& display = launcher.AddComponent<TrajectoryDisplay>();
  display._bulletTemplate = BallTemplate();
  display._velocity = Vector3(0, 0, 10);
  launcher.SetActive(true);

  display.UpdateTrajectory({});
  EXPECT_EQ(display.ShownMarker(), nullptr) << "nothing in the way";
  // Added between two updates with the same arguments, so the marker can appear only if each
  // update looks at the world afresh.
  Wall({0, 0, 1}, {10, 10, 0.2f});
  display.UpdateTrajectory({});
  ASSERT_NE(display.ShownMarker(), nullptr);
  EXPECT_NEAR(display.ShownMarker()->transform().position().z, 0.9f, 1e-4f)
      << "on the wall, not on a dot of the last row";
  const std::vector<engine::GameObject*> dots = display.ShownDots();
  // An assert, since back() below needs a dot to be there.
  ASSERT_EQ(dots.size(), 3u);
  const float lastDot = dots.back()->transform().position().z;
  Step(10);
  EXPECT_EQ(dots.back()->transform().position().z, lastDot) << "a dot does not fall";
}

// Counts the aim points it is given.
class AidProbe : public TrajectoryBase {
  FG_REFLECTED(AidProbe, TrajectoryBase)

 public:
  // In the order given, so the test sees which aim points got through and not just how many.
  std::vector<Vector3> aims;
  int enabled = 0;
  void EnableTrajectory() override { ++enabled; }
  void UpdateTrajectory(const Vector3& targetPos) override { aims.push_back(targetPos); }
  void DisableTrajectory() override {}
};

FG_DEFINE_TYPE(AidProbe) {}

TEST_F(TrajectoryTest, TheWrapperPassesOnlyAimPointsThatMovedFarEnough) {
  WriteConfig("");
  engine::GameObject& aid = world.CreateGameObject("Aid");
  auto& probe = aid.AddComponent<AidProbe>();
  auto& wrapper = aid.AddComponent<TrajectoryCallOptimazed>();
  // The wrapper forwards to this component; it is set by hand before the first call.
  wrapper._attachedTrajectory = &probe;

  wrapper.EnableTrajectory();
  for (const Vector3& aim :
       {Vector3(0.05f, 0, 0), Vector3(0.2f, 0, 0), Vector3(0.25f, 0, 0), Vector3(0.25f, 0.11f, 0)})
    wrapper.UpdateTrajectory(aim);
  // The distance needed lies between 0.05 and 0.12. (0.05, 0, 0) is too near the origin and is
  // dropped, (0.2, 0, 0) passes, (0.25, 0, 0) is only 0.05 further and is dropped, and (0.25,
  // 0.11, 0) is about 0.12 from the last one passed and goes through.
  EXPECT_EQ(probe.aims, (std::vector<Vector3>{{0.2f, 0, 0}, {0.25f, 0.11f, 0}}))
      << "the first compares with the origin";
  wrapper.EnableTrajectory();
  // The same point as the last one passed, at distance 0 from it. It gets through only because
  // enabling starts again from the origin, which is about 0.27 away.
  wrapper.UpdateTrajectory(Vector3(0.25f, 0.11f, 0));
  EXPECT_EQ(probe.aims.size(), 3u) << "enabling forgets the last aim point";
  EXPECT_EQ(probe.enabled, 2);
}

}  // namespace
}  // namespace flockguard::test::trajectory_display_test
