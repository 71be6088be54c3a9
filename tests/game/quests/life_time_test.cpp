#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "game/quests/in_game_time.h"
#include "game/quests/infinity.h"
#include "game/quests/real_time.h"
#include "quest_fixture.h"

namespace flockguard::test {
namespace {

using engine::LocalClock;
constexpr std::uint64_t kSecond = LocalClock::kTicksPerSecond;

TEST(InGameTimeTest, CountsWholeSecondsAndCarriesTheFraction) {
  InGameTime lifeTime;
  lifeTime.seconds = 10;
  struct Case {
    float dt;
    std::uint64_t countedSeconds;
    float carried;
    bool over;
  };
  // The ticks of one clock, in order: 0.6 four times counts 2 s and carries 0.4; a tick at time
  // scale 0 counts nothing; it times out on the tick that brings the count to 10 s.
  const Case ticks[] = {
      {0.6f, 0, 0.6f, false}, {0.6f, 1, 0.2f, false}, {0.6f, 1, 0.8f, false},
      {0.6f, 2, 0.4f, false}, {0.0f, 2, 0.4f, false}, {7.5f, 9, 0.9f, false},
      {0.1f, 10, 0.0f, true},
  };
  LifeTimeClock clock{lifeTime.InitStartTime(), lifeTime.InitStartTime(), 0};
  int step = 0;
  for (const Case& c : ticks) {
    SCOPED_TRACE(++step);
    lifeTime.Tick(clock, c.dt);
    EXPECT_EQ(clock.currentTicks, c.countedSeconds * kSecond);
    EXPECT_NEAR(clock.carriedSeconds, c.carried, 1e-5f);
    EXPECT_EQ(lifeTime.Progress(clock) >= 1, c.over);
  }
}

TEST(InGameTimeTest, ABadStepCountsNothing) {
  InGameTime lifeTime;
  lifeTime.seconds = 10;
  LifeTimeClock clock;
  for (const float dt : {-1.0f, NAN})
    lifeTime.Tick(clock, dt);
  EXPECT_EQ(clock.currentTicks, 0u);
  EXPECT_EQ(clock.carriedSeconds, 0.0f);
}

class RealTimeTest : public QuestTest {};

TEST_F(RealTimeTest, ReadsTheWallClockAndTimesOutWhenItRunsBack) {
  RealTime lifeTime;
  lifeTime.seconds = 3600;
  LifeTimeClock held{lifeTime.InitStartTime(), lifeTime.InitStartTime(), 0};
  struct Case {
    const char* now;
    bool over;
    std::int64_t remainingSeconds;
  };
  const Case cases[] = {
      {"2027-01-05T10:30:00", false, 1800},
      {"2027-01-05T11:00:00", true, 0},
      {"2027-01-06T10:00:00", true, -23 * 3600},
      // Set back before the start: the unsigned elapsed time wraps to a huge one, a time-out,
      // and the progress is a number, not NaN.
      {"2027-01-05T09:00:00", true, 7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    clock.Set(At(c.now));
    lifeTime.Tick(held, 123.0f);  // dt is ignored
    const float progress = lifeTime.Progress(held);
    EXPECT_FALSE(std::isnan(progress));
    EXPECT_EQ(progress >= 1, c.over);
    EXPECT_EQ(*lifeTime.RemainingTime(held), std::chrono::seconds(c.remainingSeconds));
  }
}

TEST(InfinityTest, NeverEndsAndHasNoTimeLeft) {
  Infinity lifeTime;
  LifeTimeClock clock{0, ~std::uint64_t{0}, 0};
  EXPECT_EQ(lifeTime.Progress(clock), 0);
  EXPECT_FALSE(lifeTime.IsCounted());
  EXPECT_FALSE(lifeTime.RemainingTime(clock).has_value());
}

}  // namespace
}  // namespace flockguard::test
