#pragma once

#include <string>

namespace engine {

enum class LevelResult { Win, Lose };

// The publisher's SDK as the game sees it: level start and finish, sent as events of sdk
// "publisher" to the current event sink.
class PublisherSdk {
 public:
  static void LevelStart(const std::string& levelId, bool measureFrameRate, const std::string& skin,
                         const std::string& gameType);
  static void LevelFinished(const std::string& levelId, LevelResult result,
                            const std::string& reason, const std::string& enemy,
                            const std::string& gameType);
};

}  // namespace engine
