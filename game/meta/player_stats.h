#pragma once

#include <string_view>

namespace flockguard {

// How many games were started and won on this device, kept as decimal text ("PlaysCount",
// "WinsCount") in the save system and read from it at every access.
class PlayerStats {
 public:
  PlayerStats() = delete;

  static constexpr std::string_view kPlaysCountKey = "PlaysCount";
  static constexpr std::string_view kWinsCountKey = "WinsCount";

  static double PlaysCount();
  static void SetPlaysCount(double value);
  static double WinsCount();
  static void SetWinsCount(double value);
};

}  // namespace flockguard
