// The framework's two waits: after game time, and at the first frame a condition holds.
#include "game/framework/extended_behavior.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::extended_behavior_test {
namespace {

// Checks the two waits of ExtendedBehavior: InvokeAtTime calls back after scaled game time, and
// InvokeAtCondition asks a predicate at once and then once a frame. Waiter adds nothing to its
// base; it is a concrete component that the test world can attach to an object. The tests start a
// wait, advance the world with Step, and look at the number of calls or the frame they came in.
// Deactivating the object ends both waits for good.
class Waiter final : public ExtendedBehavior {
  FG_REFLECTED(Waiter, ExtendedBehavior)
};

FG_DEFINE_TYPE(Waiter) {}

using ExtendedBehaviorTest = engine::test::WorldTest;

struct TimeCase {
  float timeScale;
  float wait;
  int framesBeforeCall;  // at 60 frames a second; -1: not within two seconds
};

class InvokeAtTimeCases : public ExtendedBehaviorTest,
                          public ::testing::WithParamInterface<TimeCase> {};

TEST_P(InvokeAtTimeCases, CallsOnceAfterTheScaledTime) {
  // The scale stretches the wait: 0.5 seconds at scale 0.5 take one real second, or 60 frames. At
  // scale 0 game time stands still and the call never comes.
  engine::Time::set_timeScale(GetParam().timeScale);
  auto& waiter = world.CreateGameObject("Waiter").AddComponent<Waiter>();
  std::vector<std::int64_t> calledAt;
  waiter.InvokeAtTime(GetParam().wait, [&] { calledAt.push_back(engine::Time::frameCount()); });
  // At 60 frames a second this is two seconds, enough for the longest expected wait of 60 frames
  // and for a wrong second call to be recorded.
  Step(120);
  if (GetParam().framesBeforeCall < 0) {
    EXPECT_TRUE(calledAt.empty());
  } else {
    ASSERT_EQ(calledAt.size(), 1u);
    // Summed frame times may reach the limit a frame early or late, hence the tolerance of 1. The
    // frame count itself is compared, so it has to start near 0 in each test.
    EXPECT_NEAR(static_cast<double>(calledAt[0]), GetParam().framesBeforeCall, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, InvokeAtTimeCases,
                         ::testing::Values(TimeCase{1, 0.5f, 30}, TimeCase{0.5f, 0.5f, 60},
                                           TimeCase{1, 0, 1}, TimeCase{0, 0.5f, -1}));

TEST_F(ExtendedBehaviorTest, AConditionAlreadyTrueCallsAtOnce) {
  auto& waiter = world.CreateGameObject("Waiter").AddComponent<Waiter>();
  int called = 0;
  // The callback has run before InvokeAtCondition returns, and the result is 0, as nothing is left
  // to wait for.
  EXPECT_EQ(waiter.InvokeAtCondition([] { return true; }, [&] { ++called; }), 0u);
  EXPECT_EQ(called, 1);
  Step(3);
  EXPECT_EQ(called, 1);
}

TEST_F(ExtendedBehaviorTest, AConditionCallsOnlyTheFirstFrameItHolds) {
  auto& waiter = world.CreateGameObject("Waiter").AddComponent<Waiter>();
  int asked = 0;
  std::vector<std::int64_t> calledAt;
  // Asked once by the call itself, then in the first and second frames. The third answer is true,
  // and the three remaining steps must not ask again.
  waiter.InvokeAtCondition([&] { return ++asked >= 3; },
                           [&] { calledAt.push_back(engine::Time::frameCount()); });
  Step(5);
  EXPECT_EQ(asked, 3) << "asked at once, then once a frame until it held";
  ASSERT_EQ(calledAt.size(), 1u);
}

TEST_F(ExtendedBehaviorTest, WaitsEndWithTheObject) {
  engine::GameObject& object = world.CreateGameObject("Waiter");
  auto& waiter = object.AddComponent<Waiter>();
  int called = 0;
  waiter.InvokeAtTime(0.1f, [&] { ++called; });
  waiter.InvokeAtCondition([] { return false; }, [&] { ++called; });
  // Deactivated before a frame has run. Thirty frames are half a second, well past the 0.1
  // seconds, and activating the object again must not bring the waits back.
  object.SetActive(false);
  Step(30);
  object.SetActive(true);
  Step(30);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(world.routines().activeCount(), 0u);
}

}  // namespace
}  // namespace flockguard::test::extended_behavior_test
