#pragma once

#include <string>
#include <string_view>

namespace flockguard {

// Counters of the level loop kept in the save system and read from it at every access.
class GlobalParameters {
 public:
  GlobalParameters() = delete;

  static constexpr std::string_view kSkinIdKey = "SkinIDG";
  static constexpr std::string_view kDoubleLevelNumberKey = "LEVELNUM";

  // Starts of the level with that index, under "ATTEMPT_COUNT_" + the index.
  static int AttemptCount(int levelIndex);
  static void SetAttemptCount(int levelIndex, int value);
  static std::string AttemptCountKey(int levelIndex);

  // The character dresser's chosen container.
  static int SkinID();
  static void SetSkinID(int value);

  // The level number shown to the player, as decimal text; 1 before anything was stored.
  static double DoubleLevelNumber();
  static void SetDoubleLevelNumber(double value);
};

}  // namespace flockguard
