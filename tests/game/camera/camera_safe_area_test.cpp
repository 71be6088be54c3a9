// Framing in the part of the screen above the ability bar: what a station looks at, and the
// centre of the units at follow stations, shows in the middle of the safe area.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/primitives.h"
#include "game/camera/camera_follower.h"
#include "tests/support/game/camera_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

struct SafeAreaCase {
  const char* name;
  float safeAreaBottom;
};
void PrintTo(const SafeAreaCase& entry, std::ostream* out) {
  *out << entry.name;
}

class CameraSafeArea : public CameraTest, public ::testing::WithParamInterface<SafeAreaCase> {
 protected:
  CameraSafeArea() { controller->safeAreaBottom = GetParam().safeAreaBottom; }

  // Where on the screen the point shows, against the middle of the safe area.
  void ExpectFramed(const Vector3& point, const char* what) const {
    const Vector3 seen = Eye().WorldToViewportPoint(point);
    EXPECT_NEAR(seen.x, 0.5f, 2e-3f) << what;
    EXPECT_NEAR(seen.y, (1 + GetParam().safeAreaBottom) * 0.5f, 2e-3f) << what;
  }
};

TEST_P(CameraSafeArea, TheStartAndAPlainStationsLookPointShowInItsMiddle) {
  CameraPoint& start = Station("Start", {.move = {0, 9, -9}, .look = {0, 0, 8}, .fov = 60});
  CameraPoint& road = Station(
      "Road", {.move = {2, 12, 3}, .look = {1, 0, 21}, .moveTime = 1, .rotateTime = 1, .fov = 50});
  StartLevel(start);
  ExpectFramed({0, 0, 8}, "at the start");

  controller->MoveToPoint(road);
  StepSeconds(2);
  ExpectFramed({1, 0, 21}, "after the move and the turn");
}

TEST_P(CameraSafeArea, TheUnitsCentreAtAFollowStationShowsInItsMiddle) {
  CameraPoint& start = Station("Start", {.move = {2, 10, -25}, .look = {2, 0, 0}, .fov = 60});
  CameraPoint& follow = Station(
      "Follow",
      {.move = {2, 10, -25}, .look = {0, 1.5f, 0}, .follow = true, .moveTime = 1, .fov = 60});
  for (const Vector3& at : {Vector3(-2, 0, 3), Vector3(6, 0, -1)}) {
    engine::GameObject& body = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    body.transform().set_position(at);
    body.AddComponent<CameraFollower>();
  }
  controller->rotateFollowSpeed = 90;
  StartLevel(start);

  controller->MoveToPoint(follow);
  StepSeconds(3);
  ExpectFramed(controller->GetCenterCamera(), "the centre of the units");
}

INSTANTIATE_TEST_SUITE_P(Bars, CameraSafeArea,
                         ::testing::Values(SafeAreaCase{"NoBar", 0},
                                           SafeAreaCase{"AbilityBar", 0.17f},
                                           SafeAreaCase{"TallBar", 0.3f}),
                         engine::testing_support::CaseName{});

}  // namespace
}  // namespace flockguard::test
