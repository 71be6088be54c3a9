// Game time under holds: it stands while anything holds it and comes back to the scale the
// level plays at, whichever holder lets go last and whatever the level set meanwhile.
#include "game/session/level_time.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::level_time_test {
namespace {

class TimeHolder final : public engine::Behaviour {
  FG_REFLECTED(TimeHolder, engine::Behaviour)
};
FG_DEFINE_TYPE(TimeHolder) {}

class LevelTimeTest : public engine::test::WorldTest {
 protected:
  TimeHolder& MakeHolder(const char* name) {
    return engine::GameObject::Create(name).AddComponent<TimeHolder>();
  }

  LevelTime time;
  int resumed = 0;

  void SetUp() override {
    time.onResumed = [this] { ++resumed; };
  }
};

TEST_F(LevelTimeTest, TimeStandsUntilTheLastHolderLetsGoAndComesBackToTheLevelsScale) {
  TimeHolder& pause = MakeHolder("Pause");
  TimeHolder& settings = MakeHolder("Settings");
  time.SetScale(0.5f);  // a lesson's slow motion
  time.Hold(pause);
  time.Hold(settings);
  time.Hold(pause);  // the same holder again holds once
  EXPECT_EQ(engine::Time::timeScale(), 0.f);

  time.Release(pause);
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the settings still hold it";
  EXPECT_EQ(resumed, 0);
  time.Release(settings);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(resumed, 1);

  time.Release(settings);  // letting go twice resumes nothing more
  EXPECT_EQ(resumed, 1);
}

TEST_F(LevelTimeTest, AScaleSetWhileHeldWaitsForTheRelease) {
  TimeHolder& pause = MakeHolder("Pause");
  time.Hold(pause);
  time.SetScale(0.1f);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_TRUE(time.IsHeld());
  time.Release(pause);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
}

TEST_F(LevelTimeTest, AHolderDestroyedWithoutLettingGoHoldsNothing) {
  TimeHolder& gone = MakeHolder("Gone");
  TimeHolder& pause = MakeHolder("Pause");
  time.Hold(gone);
  time.Hold(pause);
  world.DestroyImmediate(&gone.gameObject());
  time.Release(pause);
  EXPECT_FALSE(time.IsHeld());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace flockguard::test::level_time_test
