// AutoDestroy: an object made to go away after a while of game time.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.h"
#include "game/hazards/auto_destroy.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// Steps objects that carry AutoDestroy through game time and watches them through a Ref, which
// reads null once the object is destroyed, so a test can still ask after an object that is gone.
class AutoDestroyTest : public LevelTest {
 protected:
  // The time scale is global: left at 0 by a test that stops early, it would freeze the tests
  // after it.
  ~AutoDestroyTest() override { engine::Time::set_timeScale(1); }

  engine::Ref<engine::GameObject> Puff(float delay) {
    engine::GameObject& object = world.CreateGameObject("Puff");
    object.AddComponent<AutoDestroy>().delay = delay;
    return &object;
  }
};

TEST_F(AutoDestroyTest, GoesAfterItsDelayOfGameTime) {
  engine::GameObject& object = world.CreateGameObject("Puff");
  EXPECT_FLOAT_EQ(object.AddComponent<AutoDestroy>().delay, 0.4f);
  const engine::Ref<engine::GameObject> puff(&object);
  StepSeconds(0.35);
  EXPECT_NE(puff.get(), nullptr);
  // 0.35 + 0.1 = 0.45 seconds in all, just past the default delay of 0.4.
  StepSeconds(0.1);
  EXPECT_EQ(puff.get(), nullptr);
}

TEST_F(AutoDestroyTest, FrozenTimeHoldsItBack) {
  const engine::Ref<engine::GameObject> puff = Puff(0.2f);
  // One frame at normal speed comes first, so the freeze meets an object already counting down.
  Step();
  engine::Time::set_timeScale(0);
  Step(60);
  EXPECT_NE(puff.get(), nullptr);
  engine::Time::set_timeScale(1);
  StepSeconds(0.25);
  EXPECT_EQ(puff.get(), nullptr);
}

TEST_F(AutoDestroyTest, ADelayThatIsNoTimeIsReportedAndTheObjectGoesAtOnce) {
  // NaN compares false with every number, so a plain test for "below zero" would let it through.
  // One warning for each of the two values makes the count below.
  for (const float delay : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const engine::Ref<engine::GameObject> puff = Puff(delay);
    Step();
    EXPECT_EQ(puff.get(), nullptr) << delay;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a time"), 2);
}

}  // namespace
}  // namespace flockguard::test
