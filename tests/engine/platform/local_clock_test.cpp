#include "engine/platform/local_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr std::int64_t kSecond = LocalClock::kTicksPerSecond;
constexpr std::int64_t kDay = 86'400 * kSecond;

struct TicksCase {
  const char* text;
  std::optional<std::int64_t> ticks;
};

// Known points: the first moment, the Unix epoch (621355968000000000 ticks in the stored form),
// leap days of the four-, hundred- and four-hundred-year rules, and the last second there is.
const TicksCase kTicksCases[] = {
    {"0001-01-01T00:00:00", 0},
    {"0001-01-02T00:00:01", kDay + kSecond},
    {"1970-01-01T00:00:00", 621'355'968'000'000'000},
    {"2000-03-01T00:00:00", 630'874'656'000'000'000},  // after 2000-02-29 (a 400-year leap day)
    {"2027-01-05T10:00:00", 639'347'400'000'000'000},
    {"9999-12-31T23:59:59", 3'155'378'975'990'000'000},
    {"2024-02-29T12:00:00", 638'448'048'000'000'000},
    // Refused: out of range or not exactly the form.
    {"1900-02-29T00:00:00", std::nullopt},
    {"2027-02-29T00:00:00", std::nullopt},
    {"2027-13-05T10:00:00", std::nullopt},
    {"2027-01-05T24:00:00", std::nullopt},
    {"2027-01-05T10:60:00", std::nullopt},
    {"0000-01-01T00:00:00", std::nullopt},
    {"2027-01-05 10:00:00", std::nullopt},
    {"2027-01-05T10:00", std::nullopt},
    {"2027-01-05T10:00:00Z", std::nullopt},
    {"2027-1-05T10:00:00", std::nullopt},
    {"+027-01-05T10:00:00", std::nullopt},
    {"", std::nullopt},
};

TEST(LocalClock, ReadsLocalTimesAsTicksSinceTheFirstDay) {
  for (const TicksCase& c : kTicksCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LocalClock::ParseLocalTime(c.text), c.ticks);
  }
}

TEST(LocalClock, AFixedClockStandsStillAndGivesBackTheOneBefore) {
  const std::int64_t ten = *LocalClock::ParseLocalTime("2027-01-05T10:00:00");
  {
    LocalClock::Fixed outer(ten);
    EXPECT_EQ(LocalClock::NowTicks(), ten);
    EXPECT_EQ(LocalClock::NowTicks(), ten);
    {
      LocalClock::Fixed inner(ten + kDay);
      EXPECT_EQ(LocalClock::NowTicks(), ten + kDay);
      inner.Set(ten - kSecond);
      EXPECT_EQ(LocalClock::NowTicks(), ten - kSecond);
    }
    EXPECT_EQ(LocalClock::NowTicks(), ten);
  }
  EXPECT_NE(LocalClock::NowTicks(), ten) << "the device's clock again";
}

TEST(LocalClock, TheDevicesClockReadsItsLocalCalendarTime) {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::int64_t expected =
      *LocalClock::TicksOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
  const std::int64_t now = LocalClock::NowTicks();
  // The two reads may straddle a second, not more.
  EXPECT_GE(now, expected);
  EXPECT_LT(now, expected + 2 * kSecond);
}

}  // namespace
}  // namespace engine
