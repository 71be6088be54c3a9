/*
 * Keeps local wall-clock time as 64-bit ticks and lets a fixed value stand in for the system
 * clock. Calendar fields, whether parsed from text or read from the system, all go through
 * TicksOf, which checks their ranges and then turns days and seconds into ticks. One optional
 * shared by the whole process holds the fixed time: NowTicks looks at it first, and Fixed objects
 * set it and put it back.
 */
#include "engine/platform/local_clock.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  // Needs month in 1..12; TicksOf checks that before calling.
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 0001-01-01 to the date, counting whole 400-year cycles of 146097 days.
std::int64_t DaysSinceFirstDay(int year, int month, int day) {
  const std::int64_t y = year - 1;
  // For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 = 730119 days, then 31 + 29 for the months
  // before March gives 730179.
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
  for (int m = 1; m < month; ++m)
    days += DaysInMonth(year, m);
  return days + day - 1;
}

// Digits exactly `count` long at `at`, as a number.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  for (std::size_t i = at; i < at + count; ++i) {
    // Checked by hand because from_chars would also accept a minus sign or stop early at a
    // non-digit.
    if (text[i] < '0' || text[i] > '9') return false;
  }
  std::from_chars(text.data() + at, text.data() + at + count, value);
  return true;
}

}  // namespace

std::optional<std::int64_t>& LocalClock::FixedTicks() {
  static std::optional<std::int64_t> fixed;
  return fixed;
}

std::optional<std::int64_t> LocalClock::TicksOf(int year, int month, int day, int hour, int minute,
                                                int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const std::int64_t seconds =
      DaysSinceFirstDay(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
  // The end of year 9999 is about 3.2e18 ticks, which still fits in 64 bits.
  return seconds * kTicksPerSecond;
}

std::optional<std::int64_t> LocalClock::ParseLocalTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) ||
      !ReadDigits(text, 8, 2, day) || !ReadDigits(text, 11, 2, hour) ||
      !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second))
    return std::nullopt;
  return TicksOf(year, month, day, hour, minute, second);
}

std::int64_t LocalClock::NowTicks() {
  // Tests whether a value is present, so a clock fixed at tick 0 still counts.
  if (const std::optional<std::int64_t>& fixed = FixedTicks()) return *fixed;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The calendar fields stop at whole seconds; a remainder of 0.25 s adds 2,500,000 ticks.
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const std::int64_t fraction = std::chrono::duration_cast<Duration>(sinceSecond).count();
  // A leap second (tm_sec 60) reads as the last second of its minute.
  const std::optional<std::int64_t> whole =
      TicksOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec > 59 ? 59 : local.tm_sec);
  return whole.value_or(0) + fraction;
}

// previous_ copies the old state before the body overwrites it, so nested objects must end in
// reverse order.
LocalClock::Fixed::Fixed(std::int64_t ticks) : previous_(FixedTicks()) {
  FixedTicks() = ticks;
}

LocalClock::Fixed::~Fixed() {
  FixedTicks() = previous_;
}

// Leaves previous_ alone, so the destructor still restores the state from before construction.
void LocalClock::Fixed::Set(std::int64_t ticks) {
  FixedTicks() = ticks;
}

}  // namespace engine
