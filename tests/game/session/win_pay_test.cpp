// What a win records in one store write as its popup opens: the stars, the reward of the level's
// table, the win counted and the level passed, once however often Win or OpenWinPopup is called;
// and the reward the popup is handed, which holds what play earned too.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_database.h"
#include "game/analytics/variable_data.h"
#include "game/analytics/variable_tracker.h"
#include "game/framework/event_manager.h"
#include "game/framework/popups_enum.h"
#include "game/meta/currency.h"
#include "game/meta/currency_reward.h"
#include "game/meta/player_stats.h"
#include "game/persistence/save_system.h"
#include "game/session/in_game_earned_currency.h"
#include "game/session/session.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test::win_pay_test {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kRewards = R"({"$type": "WinRewardsConfig",
  "Currency": {"$asset": "currencies/Coins.json"},
  "Levels": [{"Scene": "Level1", "Count": 10}, {"Scene": "Level2", "Count": 25}]})";

// A level whose session counts what play earns in coins.
const std::string kEarnedObject =
    R"({"id": "earned", "name": "Earned", "components": [{"type": "InGameEarnedCurrency",
        "fields": {"ObservedCurrency": {"$asset": "currencies/Coins.json"}}}]},)";

class WinPayTest : public SessionTest {
 protected:
  WinPayTest() {
    VariableTracker::datas.clear();
    Write("currencies/Coins.json", R"({"$type": "Currency", "StartCount": 0})");
    handed_ = EventManager::Add<CurrencyReward>(
        PopupsEnum::OpenWinPopup,
        [this](const CurrencyReward& reward) { handed.push_back(reward); });
  }
  ~WinPayTest() override {
    handed_.Invoke();
    VariableTracker::datas.clear();
  }

  // Loads Level2 of three, its session counting what play earns.
  void StartLevel2() {
    Levels({{"Level0"}, {"Level1"}, {"Level2", UnitAt("Ann", true, 0, 0) + kEarnedObject}}, 2);
    Step();
    Session::Instance()->earned = world.Find("Earned")->GetComponent<InGameEarnedCurrency>();
  }

  std::shared_ptr<Currency> Coins() { return assets.Load<Currency>("currencies/Coins.json"); }
  static VariableData LevelPassed() {
    return SaveSystem::Load("Analytics.Level Passed", VariableData{});
  }

  std::vector<CurrencyReward> handed;  // the rewards the win popups were opened with

 private:
  DisposeContainer handed_;
};

TEST_F(WinPayTest, TheWinPaysItsLevelsRewardOnceAsItsPopupOpensInOneWriteWithTheWin) {
  Write("Resources/Configs/WinRewardsConfig.json", kRewards);
  SaveSystem::Save("Currency.Coins", 7);
  StartLevel2();
  events.events.clear();
  // Something in the level pays 5 coins during play.
  CurrencyReward(Coins(), 5).TakeReward();
  Session::Instance()->Win();
  // A second finish trigger, or a designer's wiring.
  Session::Instance()->Win();
  Step(170);  // timeToOpenWinPopup is 3 s
  EXPECT_EQ(Coins()->Count(), 12) << "paid as the popup opens";
  EXPECT_FALSE(SaveSystem::HasKey("Analytics.Level Passed"));
  EXPECT_EQ(PlayerStats::WinsCount(), 0);
  Step(20);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup"}));
  EXPECT_EQ(Coins()->Count(), 37);
  EXPECT_EQ(PlayerStats::WinsCount(), 1);
  EXPECT_EQ(LevelPassed().currentIntValue, 2) << "the won level's number";
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].currency, Coins());
  EXPECT_EQ(handed[0].count, 30) << "what play earned and what the win paid";
  EXPECT_EQ(Session::Instance()->earned->Count(), 0) << "\"EndGame\" reset it after the reward";

  // Opened again, the popup shows the same win and nothing more is paid or counted.
  Session::Instance()->OpenWinPopup();
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup", "WinPopup"}));
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].count, 30);
  EXPECT_EQ(Coins()->Count(), 37);
  EXPECT_EQ(PlayerStats::WinsCount(), 1);
  const VariableData passed = LevelPassed();
  EXPECT_EQ(passed.key, "Level Passed");
  EXPECT_EQ(passed.addIntValue, 2);
  EXPECT_EQ(EventNames(),
            (Names{"publisher.level_finished:win", "analytics.progression:complete"}));
}

struct BrokenTable {
  const char* what;
  const char* table;  // the asset's text; empty: no asset
  const char* says;
};

void PrintTo(const BrokenTable& table, std::ostream* out) {
  *out << table.what;
}

class WinPayBrokenTableTest : public WinPayTest,
                              public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(WinPayBrokenTableTest, TheWinPaysNothingSaysWhyAndIsStillCounted) {
  const BrokenTable& c = GetParam();
  if (*c.table) Write("Resources/Configs/WinRewardsConfig.json", c.table);
  StartLevel2();
  Session::Instance()->Win();
  Step(190);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup"}));
  EXPECT_EQ(Coins()->Count(), 0);
  EXPECT_EQ(PlayerStats::WinsCount(), 1);
  EXPECT_EQ(LevelPassed().currentIntValue, 2);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].count, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says) ||
              log.Contains(engine::LogLevel::Warning, c.says))
      << c.says;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, WinPayBrokenTableTest,
    ::testing::Values(
        BrokenTable{"NoTable", "", "Level2 won, but the win rewards cannot be read"},
        BrokenTable{
            "LevelMissing",
            R"({"$type": "WinRewardsConfig", "Currency": {"$asset": "currencies/Coins.json"},
                        "Levels": [{"Scene": "Level1", "Count": 10}]})",
            "Configs/WinRewardsConfig names no reward for it"},
        BrokenTable{
            "NoCurrency",
            R"({"$type": "WinRewardsConfig", "Levels": [{"Scene": "Level2", "Count": 25}]})",
            "has no currency; nothing is given"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace flockguard::test::win_pay_test
