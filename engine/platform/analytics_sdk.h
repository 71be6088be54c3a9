#pragma once

#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// The analytics SDK as the game sees it: progression events, sent as events of sdk "analytics"
// to the current event sink.
class AnalyticsSdk {
 public:
  static void ProgressionEvent(ProgressionStatus status, const std::string& progression01);
};

}  // namespace engine
