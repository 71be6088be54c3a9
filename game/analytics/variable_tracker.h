#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/analytics/variable_data.h"

namespace flockguard {

// Long-term statistics of named game variables (kills, levels passed), kept on the device. Every
// reported value is written at once under "Analytics." + its key. Main thread only.
class VariableTracker {
 public:
  static constexpr std::string_view PREFS_KEY = "Analytics.";

  // Reports the variable's new value: the rise or fall since the last value adds to its totals.
  static void UpdateValue(std::string_view key, int value);
  static void UpdateValue(std::string_view key, float value);

  // Every variable touched in this run, by key.
  static std::map<std::string, VariableData, std::less<>> datas;

 private:
  // The variable from memory, else from the store, else a new one at zero.
  static VariableData& GetDataAnyWay(std::string_view key);
  static void ApplyData(std::string_view key, const VariableData& data);
};

}  // namespace flockguard
