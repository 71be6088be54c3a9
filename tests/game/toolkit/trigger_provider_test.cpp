// When an animator root starts its animation state and when it is done.
#include "engine/reflect/invoke_method.h"
#include "game/toolkit/animation_trigger_provider.h"
#include "game/toolkit/delay_trigger_provider.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

class TriggerProviderTest : public ToolkitTest {
 protected:
  engine::GameObject& panel = world.CreateGameObject("Panel");
};

TEST_F(TriggerProviderTest, AnimationTriggerCallsEachCallbackAtMostOncePerInit) {
  auto& trigger = panel.AddComponent<AnimationTriggerProvider>();
  CallbackProbe started, completed, completedAgain;

  trigger.Init(started.Callback(), completed.Callback());
  EXPECT_EQ(started.count(), 1) << "starts at once";
  EXPECT_EQ(completed.count(), 0);
  // Animation events reach it by method name, possibly from several clips.
  ASSERT_TRUE(engine::InvokeMethod(trigger, "OnStarted"));
  ASSERT_TRUE(engine::InvokeMethod(trigger, "OnCompleted"));
  ASSERT_TRUE(engine::InvokeMethod(trigger, "OnCompleted"));
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(completed.count(), 1);

  // A completion that starts the next show or hide keeps the callbacks it gave.
  auto chain = completedAgain.Callback();
  trigger.Init({}, [&] { trigger.Init(started.Callback(), chain); });
  trigger.OnCompleted();
  EXPECT_EQ(started.count(), 2);
  EXPECT_EQ(completedAgain.count(), 0);
  trigger.OnCompleted();
  EXPECT_EQ(completedAgain.count(), 1);
}

TEST_F(TriggerProviderTest, DelayTriggerCompletesAfterItsDelay) {
  auto& trigger = panel.AddComponent<DelayTriggerProvider>();
  Step(3);
  CallbackProbe started;
  double completedAt = -1;
  const double initAt = world.clock().time;
  trigger.Init(started.Callback(), [&] { completedAt = world.clock().time; });
  EXPECT_EQ(started.count(), 1) << "starts at once";

  for (int frame = 0; frame < 30 && completedAt < 0; ++frame)
    Step();
  ASSERT_GE(completedAt, 0) << "never completed";
  EXPECT_GE(completedAt - initAt, 0.2 - 1e-6) << "completed early";
  EXPECT_LT(completedAt - initAt, 0.2 + kFrame) << "completed a frame late";
}

TEST_F(TriggerProviderTest, DelayTriggerFirstCompletionCancelsThePendingOnes) {
  auto& trigger = panel.AddComponent<DelayTriggerProvider>();
  CallbackProbe first, overlapping;
  trigger.Init({}, first.Callback());
  Step(6);
  trigger.Init({}, overlapping.Callback());
  Step(60);
  EXPECT_EQ(first.count(), 1);
  EXPECT_EQ(overlapping.count(), 0);
  EXPECT_EQ(timers.pending(), 0u);

  // A provider destroyed while waiting never calls back.
  trigger.Init({}, first.Callback());
  world.DestroyImmediate(&trigger);
  Step(60);
  EXPECT_EQ(first.count(), 1);
}

}  // namespace
}  // namespace flockguard::test
