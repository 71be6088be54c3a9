/*
 * Formats a remaining duration, rounding down, so 0.9 seconds already reads "0:0:0".
 */
#include "game/quests/time_left_text.h"

#include <chrono>

#include <fmt/format.h>

namespace flockguard {

std::string TimeLeftText(const std::optional<engine::LocalClock::Duration>& left) {
  if (!left) return "infinity";
  const auto seconds = std::chrono::floor<std::chrono::seconds>(*left).count();
  if (seconds <= 0) return "0:0:0";
  // 90061 seconds gives "25:1:1"; hours do not wrap into days.
  return fmt::format("{}:{}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace flockguard
