#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/local_clock.h"
#include "game/analytics/variable_tracker.h"
#include "game/framework/object_config.h"
#include "game/meta/currency.h"
#include "game/quests/quest.h"
#include "game/quests/quest_manager.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

inline constexpr const char* kHour = R"({"$type": "RealTime", "Seconds": 3600})";
inline constexpr const char* kTenGameSeconds = R"({"$type": "InGameTime", "Seconds": 10})";
inline constexpr const char* kForever = R"({"$type": "Infinity"})";

inline std::int64_t At(const char* localTime) {
  return *engine::LocalClock::ParseLocalTime(localTime);
}

// Quests over a store and a content folder of the test's own: tracking on, the clock held at
// 2027-01-05 10:00, the coins at 0, quest assets written under Resources/Quests/.
class QuestTest : public SaveTest {
 protected:
  QuestTest() {
    Write("Resources/Configs/AnalyticsConfig.json", R"({"$type": "AnalyticsConfig"})");
    Write("Resources/Configs/QuestsConfig.json", R"({"$type": "QuestsConfig"})");
    Write("currencies/Coins.json", R"({"$type": "Currency"})");
    ObjectConfig<>::ClearCache();
    VariableTracker::Reset();
    QuestManager::Reset();
  }
  ~QuestTest() override {
    QuestManager::Reset();
    VariableTracker::Reset();
  }

  // A quest paying `coins` for `target` more kills of "Enemy Kills" within `lifeTime`.
  std::shared_ptr<Quest> KillsQuest(const std::string& name, int target,
                                    const std::string& lifeTime, int coins = 10) {
    Write("Resources/Quests/" + name + ".json",
          R"({"$type": "Quest", "HeaderName": ")" + name +
              R"(", "CompletionType": {"$type": "GetScore", "_targetScore": )" +
              std::to_string(target) +
              R"(}, "AttachedVariable": {"Key": "Enemy Kills"},
                 "Reward": {"$type": "CurrencyReward", "Сurrency": {"$asset": "currencies/Coins.json"},
                            "Count": )" +
              std::to_string(coins) + R"(}, "LifeTime": )" + lifeTime + "}");
    return engine::Resources::Load<Quest>("Quests/" + name);
  }

  static int Coins() {
    return engine::AssetDatabase::Current().Load<Currency>("currencies/Coins.json")->Count();
  }

  // A restart: the store reopened, the managers' memory gone.
  void Restart() {
    ReopenStore();
    VariableTracker::Reset();
    QuestManager::Reset();
  }

  engine::LocalClock::Fixed clock{At("2027-01-05T10:00:00")};
};

}  // namespace flockguard::test
