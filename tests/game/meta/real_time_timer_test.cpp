/*
 * Checks a timer that keeps its starting moment in the store and measures against the local clock.
 * The clock is fixed by the fixture and moved by hand, so each case compares an exact second.
 * Timers are built anew under the same key to show that the moment comes from the store and not
 * from the object.
 */
#include "game/meta/real_time_timer.h"

#include <chrono>

#include "engine/platform/local_clock.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using engine::LocalClock;

std::int64_t At(const char* localTime) {
  // The text must be a valid local time, since the parse result is used unchecked.
  return *LocalClock::ParseLocalTime(localTime);
}

class RealTimeTimerTest : public MetaTest {
 protected:
  LocalClock::Fixed clock{At("2027-01-05T10:00:00")};
};

struct DayCase {
  const char* now;
  bool timedOut;
  std::int64_t remainingSeconds;
};

TEST_F(RealTimeTimerTest, ADayResetAtTenRunsOutJustAfterTenTheNextDay) {
  RealTimeTimer timer("Daily", 86'400);
  timer.ResetTimerToNow();
  EXPECT_EQ(timer.RemainingTime(), std::chrono::seconds(86'400));

  // Remaining time is the duration less the time passed and may go below zero: 5 February is 31
  // days on, so 1 - 31 gives -30 days.
  const DayCase cases[] = {
      {"2027-01-05T10:00:00", false, 86'400},
      {"2027-01-06T09:59:59", false, 1},
      {"2027-01-06T10:00:00", false, 0},  // only more than the duration is over
      {"2027-01-06T10:00:01", true, -1},
      {"2027-02-05T10:00:00", true, -30 * 86'400},
      {"2027-01-05T09:00:00", false, 86'400 + 3'600},  // a clock set back
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.now);
    clock.Set(At(c.now));
    // A timer made anew reads the moment from the store, as after a restart.
    RealTimeTimer restarted("Daily", 86'400);
    EXPECT_EQ(restarted.IsTimeOut(), c.timedOut);
    EXPECT_EQ(restarted.RemainingTime(), std::chrono::seconds(c.remainingSeconds));
  }
}

TEST_F(RealTimeTimerTest, TheMomentIsStoredAsTicksInARecord) {
  RealTimeTimer timer("Quest.Timer", 60);
  timer.ResetTimerToNow();
  // The number counts 100-nanosecond ticks from 0001-01-01 to the fixed clock's 10:00 on 5 January
  // 2027.
  EXPECT_EQ(store->GetString("Quest.Timer"), R"({"DataForSerializable":639347400000000000})");
  ReopenStore();
  clock.Set(At("2027-01-05T10:00:30"));
  RealTimeTimer restarted("Quest.Timer", 60);
  EXPECT_FALSE(restarted.IsTimeOut());
  EXPECT_EQ(restarted.RemainingTime(), std::chrono::seconds(30));
}

TEST_F(RealTimeTimerTest, ATimerNeverStartedOrUnreadableCountsAsTimedOut) {
  // 4,000,000,000 seconds is about 126.7 years and does not fit a signed 32-bit integer, hence the
  // unsigned literal.
  RealTimeTimer never("Never", 4'000'000'000u);
  EXPECT_TRUE(never.IsTimeOut()) << "0001-01-01 is more than 126 years ago";

  store->SetString("Broken", "{\"DataForSerializable\": \"soon\"}");
  RealTimeTimer broken("Broken", 60);
  EXPECT_TRUE(broken.IsTimeOut());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Broken'"));
  EXPECT_EQ(store->GetString("Broken"), "{\"DataForSerializable\": \"soon\"}");
}

}  // namespace
}  // namespace flockguard::test
