#pragma once

#include <optional>
#include <string>

#include "game/analytics/variable_data.h"
#include "game/analytics/variable_tracker.h"
#include "game/framework/object_config.h"
#include "game/persistence/save_system.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

// The tracker over a store and a content folder of the test's own, with the configuration a
// fresh AnalyticsConfig has (tracking on, every change written at once) until UseConfig.
class TrackerTest : public SaveTest {
 protected:
  TrackerTest() { UseConfig(R"({"$type": "AnalyticsConfig"})"); }
  ~TrackerTest() override { VariableTracker::Reset(); }

  // Starts the tracker afresh under this configuration.
  void UseConfig(const std::string& json) {
    Write("Resources/Configs/AnalyticsConfig.json", json);
    ObjectConfig<>::ClearCache();
    VariableTracker::Reset();
  }

  // A restart of the game: the store reopened, the tracker's memory gone.
  void Restart() {
    ReopenStore();
    VariableTracker::Reset();
  }

  std::string StoredText(const std::string& key) const {
    return store->GetString("Analytics." + key);
  }
  std::optional<VariableData> Stored(const std::string& key) const {
    if (!store->HasKey("Analytics." + key)) return std::nullopt;
    return SaveSystem::Load("Analytics." + key, VariableData{});
  }
};

}  // namespace flockguard::test
