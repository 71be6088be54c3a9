// Moving the camera between stations: the tweens, the delayed turn and the centring.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "tests/support/game/camera_fixture.h"

namespace flockguard::test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::testing_support::Near;

class CameraMoveTest : public CameraTest {
 protected:
  // The camera starts at the origin looking along +x.
  CameraMoveTest() : start(Station("Start", {.look = {10, 0, 0}, .fov = 60})) {}

  // Degrees the camera turned in each of the next `frames` frames.
  std::vector<float> TurnPerFrame(int frames) {
    std::vector<float> turns;
    for (int i = 0; i < frames; ++i) {
      const Quaternion before = Eye().transform().rotation();
      Step();
      turns.push_back(engine::Angle(before, Eye().transform().rotation()));
    }
    return turns;
  }

  // The first frame (1-based) whose turn exceeds `degrees`, or 0.
  static int FirstTurnOver(const std::vector<float>& turns, float degrees) {
    for (std::size_t i = 0; i < turns.size(); ++i) {
      if (turns[i] > degrees) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  CameraPoint& start;
};

TEST_F(CameraMoveTest, PositionAndFieldOfViewGlideToTheStation) {
  CameraPoint& next =
      Station("Next", {.move = {0, 0, 10}, .moveTime = 2, .fov = 40, .fovDuration = 1});
  StartLevel(start);
  controller->MoveToPoint(next);
  StepSeconds(0.5);
  const float z = Eye().transform().position().z;
  EXPECT_GT(z, 0.5f);
  EXPECT_LT(z, 9.5f);
  EXPECT_GT(Eye().fieldOfView, 40.5f);
  EXPECT_LT(Eye().fieldOfView, 59.5f);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Eye().fieldOfView, 40) << "the field of view has its own duration";
  EXPECT_LT(Eye().transform().position().z, 9.5f);
  StepSeconds(1);
  EXPECT_TRUE(Near(Eye().transform().position(), {0, 0, 10}));
}

struct TurnCase {
  const char* name;
  float moveTime;
  int turnFrame;  // the frame at which half the move time has passed
};

class CameraTurnTimingTest : public CameraMoveTest,
                             public ::testing::WithParamInterface<TurnCase> {};

// A plain station: nothing turns until half the move time, then the look-at turn runs.
TEST_P(CameraTurnTimingTest, TheLookAtTurnBeginsHalfWayThroughTheMove) {
  const TurnCase c = GetParam();
  CameraPoint& next =
      Station("Next", {.look = {0, 0, 10}, .moveTime = c.moveTime, .rotateTime = 0.5f});
  StartLevel(start);
  controller->MoveToPoint(next);
  const std::vector<float> turns = TurnPerFrame(c.turnFrame + 40);
  const int first = FirstTurnOver(turns, 1e-4f);
  EXPECT_GE(first, c.turnFrame - 1);
  EXPECT_LE(first, c.turnFrame + 1);
  EXPECT_LT(AngleOffView({0, 0, 10}), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(MoveTimes, CameraTurnTimingTest,
                         ::testing::Values(TurnCase{"TwoSeconds", 2, 60},
                                           TurnCase{"HalfASecond", 0.5f, 15}),
                         engine::testing_support::CaseName{});

TEST_F(CameraMoveTest, TheLookAtTurnFollowsALookPointThatMoves) {
  CameraPoint& next = Station("Next", {.look = {0, 0, 10}, .moveTime = 0, .rotateTime = 1});
  StartLevel(start);
  controller->MoveToPoint(next);
  Step();
  for (int i = 0; i < 50; ++i) {
    next.rotatePoint->set_position(next.rotatePoint->position() + Vector3(0.2f, 0, 0));
    Step();
  }
  Step(20);  // the turn ends on where the point went, not on where it was when it began
  EXPECT_LT(AngleOffView(next.rotatePoint->position()), 0.01f);
}

struct CentringCase {
  const char* name;
  float moveTime;
  int switchFrame;  // the frame at which half the move time has passed
};

class CameraCentringTest : public CameraMoveTest,
                           public ::testing::WithParamInterface<CentringCase> {};

// At a follow station the centring routine turns the camera at distance / (move time / 2)
// degrees a second during the first half of the move; afterwards it turns every frame at
// rotateFollowSpeed. The look point is 10 away and 90 degrees off the view.
TEST_P(CameraCentringTest, AFollowStationCentresFirstByDistanceThenAtTheFollowSpeed) {
  const CentringCase c = GetParam();
  CameraPoint& follow =
      Station("Follow", {.look = {0, 0, 10}, .follow = true, .moveTime = c.moveTime});
  controller->rotateFollowSpeed = 60;
  StartLevel(start);
  controller->MoveToPoint(follow);
  const std::vector<float> turns = TurnPerFrame(c.switchFrame + 20);
  const float routineTurn = 10 / (c.moveTime * 0.5f) / 60;
  for (int frame = 5; frame <= c.switchFrame - 5; ++frame)
    EXPECT_NEAR(turns[frame - 1], routineTurn, 1e-3f) << "frame " << frame;
  for (int frame = c.switchFrame + 5; frame <= c.switchFrame + 20; ++frame)
    EXPECT_NEAR(turns[frame - 1], 1, 1e-3f) << "frame " << frame;
  const int switched = FirstTurnOver(turns, 0.5f);
  EXPECT_GE(switched, c.switchFrame - 1);
  EXPECT_LE(switched, c.switchFrame + 2);
}

INSTANTIATE_TEST_SUITE_P(MoveTimes, CameraCentringTest,
                         ::testing::Values(CentringCase{"TwoSeconds", 2, 60},
                                           CentringCase{"FourSeconds", 4, 120}),
                         engine::testing_support::CaseName{});

TEST_F(CameraMoveTest, ASecondMoveKeepsTheEarlierTurnWhichActsOnTheNewerStation) {
  // The turn takes the newer station's look point and turning time.
  CameraPoint& first = Station("First", {.look = {0, 0, 10}, .moveTime = 2, .rotateTime = 5});
  CameraPoint& second =
      Station("Second", {.look = {0, 0, -10}, .moveTime = 4, .rotateTime = 0.25f});
  StartLevel(start);
  controller->MoveToPoint(first);
  StepSeconds(0.5);
  controller->MoveToPoint(second);
  StepSeconds(0.4);
  EXPECT_LT(AngleOffView({10, 0, 0}), 0.01f) << "nothing turns before the first delay ends";
  StepSeconds(0.45);  // 1.35 s: the first move's turn, started at 1 s, has ended
  EXPECT_LT(AngleOffView({0, 0, -10}), 0.01f);
}

TEST_F(CameraMoveTest, EachMoveSwapsTheFollowStationsLookPointInTheFollowList) {
  CameraPoint& followA = Station("Follow A", {.look = {0, 0, 10}, .follow = true});
  CameraPoint& followB = Station("Follow B", {.look = {5, 0, 10}, .follow = true});
  CameraPoint& plain = Station("Plain", {});
  StartLevel(start);
  engine::GameObject& unit = world.CreateGameObject("Seen Unit");
  controller->Following().emplace_back(&unit);
  using Entries = std::vector<engine::Ref<engine::GameObject>>;
  auto look = [](CameraPoint& station) { return &station.rotatePoint->gameObject(); };

  controller->MoveToPoint(followA);
  EXPECT_EQ(controller->Following(), (Entries{&unit, look(followA)}));
  controller->MoveToPoint(followB);
  EXPECT_EQ(controller->Following(), (Entries{&unit, look(followB)}));
  controller->MoveToPoint(followB);
  EXPECT_EQ(controller->Following(), (Entries{&unit, look(followB)})) << "one added, one removed";
  controller->MoveToPoint(plain);
  EXPECT_EQ(controller->Following(), (Entries{&unit}));
}

TEST_F(CameraMoveTest, DestroyingTheControllerStopsTheCameraWhereItIs) {
  CameraPoint& next = Station("Next", {.move = {0, 0, 10}, .moveTime = 2});
  StartLevel(start);
  controller->MoveToPoint(next);
  StepSeconds(0.5);
  const Vector3 reached = Eye().transform().position();
  ASSERT_GT(reached.z, 0.5f);
  const engine::Ref<engine::Camera> camera = &Eye();
  world.DestroyImmediate(controller);
  EXPECT_FALSE(engine::Tweens::IsTweening(camera->gameObject()));
  StepSeconds(2);
  ASSERT_TRUE(camera);
  EXPECT_TRUE(Near(camera->transform().position(), reached)) << "not completed, not continued";
}

}  // namespace
}  // namespace flockguard::test
