#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "tests/game/camera_rig/rig_fixture.h"

namespace flockguard {
namespace {

using engine::Vector3;

class CameraStateSwitcherTest : public test::RigTest {};

TEST_F(CameraStateSwitcherTest, NextAndPreviousWrapAroundTheList) {
  const auto a = Follow({0, 1, 0}, 0), b = Follow({0, 2, 0}, 0), c = Follow({0, 3, 0}, 0);
  switcher->states = {a, b, c};
  struct Op {
    const char* op;
    const CameraState* expected;
  } const ops[] = {
      {"next", b.get()},     {"next", c.get()},  {"next", a.get()},  // last wraps to first
      {"previous", c.get()},                                         // first wraps to last
      {"previous", b.get()}, {"first", a.get()}, {"previous", c.get()},
  };
  EXPECT_EQ(switcher->State(), nullptr) << "no state before start";
  Step();
  EXPECT_EQ(switcher->State(), a.get()) << "start takes the first";
  EXPECT_EQ(a->Controller.get(), switcher) << "start hands every state its switcher";
  EXPECT_EQ(c->Controller.get(), switcher);
  for (const Op& step : ops) {
    const std::string op = step.op;
    if (op == "next") switcher->SetNextState();
    if (op == "previous") switcher->SetPreviousState();
    if (op == "first") switcher->SetFirstState();
    EXPECT_EQ(switcher->State(), step.expected) << "after " << op;
  }
}

TEST_F(CameraStateSwitcherTest, WithoutAStateNextTakesTheFirstAndPreviousTheLast) {
  const auto a = Follow({}, 0), b = Follow({}, 0);
  switcher->states = {a, b};
  switcher->SetPreviousState();
  EXPECT_EQ(switcher->State(), b.get());
  CameraStateSwitcher& other = switcher->gameObject().AddComponent<CameraStateSwitcher>();
  other.states = {a, b};
  other.SetNextState();
  EXPECT_EQ(other.State(), a.get());
}

TEST_F(CameraStateSwitcherTest, AnEmptyListIsReportedAndEveryOperationIsHarmless) {
  Step(2);
  EXPECT_EQ(switcher->State(), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "CameraStateSwitcher of 'Rig': _states is empty"));
  switcher->SetNextState();
  switcher->SetPreviousState();
  switcher->SetFirstState();
  switcher->UpdateState(0.1f);
  Step(2);
  EXPECT_EQ(switcher->State(), nullptr);
  EXPECT_EQ(switcher->SmoothedOffset(), Vector3(0));
}

// From offset 0 and smoothing 0 into a state with offset (0, 5, -10) and smoothing 0.125 over
// 1 s: k = t^2 (3 - 2t) of the way, the field of view tweening from 60 to 70 alongside.
TEST_F(CameraStateSwitcherTest, ATransitionBlendsOffsetAndSmoothingBySmoothstep) {
  // Start switches at once to a resting state: offset 0, smoothing 0, 60 degrees.
  switcher->states = {Follow({0, 0, 0}, 0, 0, 60), Follow({0, 5, -10}, 1)};
  Step();
  ASSERT_FLOAT_EQ(camera->fieldOfView, 60);
  struct Case {
    int frames;  // since the change, at 60 frames a second
    float k;
  } const cases[] = {
      {15, 0.15625f},  // t = 0.25: (0, 0.78125, -1.5625)
      {30, 0.5f},      // t = 0.5: (0, 2.5, -5)
      {45, 0.84375f},  // t = 0.75
      {60, 1},         // the end
      {90, 1},         // and after it: the values stay, they do not turn back
  };
  switcher->SetNextState();
  int stepped = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Step(c.frames - stepped);
    stepped = c.frames;
    EXPECT_NEAR(switcher->SmoothedOffset().y, 5 * c.k, 1e-4f);
    EXPECT_NEAR(switcher->SmoothedOffset().z, -10 * c.k, 1e-4f);
    EXPECT_NEAR(switcher->SmoothSpeed(), 0.125f * c.k, 1e-5f);
  }
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70);
}

TEST_F(CameraStateSwitcherTest, AStateWithoutTransitionTimeSwitchesAtOnce) {
  for (const float time : {0.0f, -1.0f}) {
    SCOPED_TRACE(time);
    switcher->states = {Follow({1, 2, 3}, time, 0.5f, 40)};
    switcher->SetFirstState();
    EXPECT_EQ(switcher->SmoothedOffset(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(switcher->SmoothSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40);
    Step(3);
    EXPECT_EQ(switcher->SmoothedOffset(), Vector3(1, 2, 3)) << "no division by zero later";
  }
}

// A new change does not stop a running one: while both run, the older blend still writes (from
// its own start values), with the elapsed share of the current state's transition time.
TEST_F(CameraStateSwitcherTest, AChangeDuringAChangeLeavesTheValuesOfTheLastUpdate) {
  const auto slow = Follow({0, 0, -8}, 2), quick = Follow({0, 4, 0}, 0.5f);
  switcher->states = {Follow({0, 0, 0}, 0, 0), slow, quick};
  Step();
  switcher->SetNextState();
  Step(30);  // 0.5 s into the slow one: k(0.25) = 0.15625, offset z = -1.25
  EXPECT_NEAR(switcher->SmoothedOffset().z, -1.25f, 1e-4f);
  switcher->SetNextState();
  Step(60);  // both tweens have ended
  // The slow one, still running after the quick one ended, wrote last: its share is of the
  // quick state's 0.5 s and stopped at 1, so it left its own goal, (0, 0, -8).
  EXPECT_NEAR(switcher->SmoothedOffset().z, -8, 1e-4f);
  EXPECT_NEAR(switcher->SmoothedOffset().y, 0, 1e-4f);
  EXPECT_EQ(switcher->State(), quick.get());
}

TEST_F(CameraStateSwitcherTest, ResetPutsTheSwitchersObjectBackAndKeepsTheState) {
  switcher->transform().set_position({1, 2, 3});
  switcher->states = {Follow({0, 1, 0}, 0)};
  Step();
  switcher->transform().set_position({9, 9, 9});
  switcher->transform().set_eulerAngles({0, 45, 0});
  switcher->ResetStates();
  EXPECT_EQ(switcher->transform().position(), Vector3(1, 2, 3));
  EXPECT_NEAR(switcher->transform().eulerAngles().y, 0, 1e-4f);
  EXPECT_NE(switcher->State(), nullptr);
  EXPECT_EQ(switcher->SmoothedOffset(), Vector3(0, 1, 0));
}

}  // namespace
}  // namespace flockguard
