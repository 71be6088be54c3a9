#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The device's wall clock in its local time, as stored moments are kept: ticks of 100 ns since
// 0001-01-01 00:00 (proleptic Gregorian calendar). While a Fixed lives, the clock reads what it
// says and stands still, so that tests and headless replays see the same moments every run.
class LocalClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

  LocalClock() = delete;

  static std::int64_t NowTicks();

  // The ticks of a local date and time; none when a field is out of its range (month 13, the
  // 30th of February, hour 24, year 0 or after 9999).
  static std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute,
                                             int second);
  // "2027-01-05T10:00:00", exactly so; none for anything else.
  static std::optional<std::int64_t> ParseLocalTime(std::string_view text);

  // Fixes the clock for as long as it lives; the one made last wins, and its end gives back the
  // clock as it was before it.
  class Fixed {
   public:
    explicit Fixed(std::int64_t ticks);
    ~Fixed();
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;

    void Set(std::int64_t ticks);

   private:
    std::optional<std::int64_t> previous_;
  };

 private:
  static std::optional<std::int64_t>& FixedTicks();
};

}  // namespace engine
