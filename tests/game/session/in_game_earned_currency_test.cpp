// What one game earned of a currency: every signed change of its count while the counter is
// active, from 0 again after "EndGame".
#include "game/session/in_game_earned_currency.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "game/meta/currency.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test::in_game_earned_currency_test {
namespace {

using EarnedTest = SessionTest;

TEST_F(EarnedTest, CountsTheSignedChangesWhileActiveAndStartsOverAtEndGame) {
  Write("currencies/Coins.json", R"({"$type": "Currency", "StartCount": 20})");
  const auto coins = assets.Load<Currency>("currencies/Coins.json");
  Levels({{"Level0", R"({"id": "earned", "name": "Earned", "components": [
      {"type": "InGameEarnedCurrency",
       "fields": {"ObservedCurrency": {"$asset": "currencies/Coins.json"}}}]},)"}});
  engine::GameObject& object = *world.Find("Earned");
  const auto* earned = object.GetComponent<InGameEarnedCurrency>();

  // From the start count of 20 the changes are +5 and -3, which makes 2.
  coins->SetCount(25);
  coins->SetCount(22);
  EXPECT_EQ(earned->Count(), 2);
  coins->SetCount(-4);  // stored as 0: the change is -22
  EXPECT_EQ(earned->Count(), -20);
  object.SetActive(false);
  // The jump from 0 to 50 is missed for good: after reactivation only the step from 50 to 53
  // counts, so the total goes from -20 to -17.
  coins->SetCount(50);
  EXPECT_EQ(earned->Count(), -20) << "not counted while inactive";
  object.SetActive(true);
  coins->SetCount(53);
  EXPECT_EQ(earned->Count(), -17);
  // The reward carries the signed total as it is, so a game that lost coins gives a negative
  // count.
  EXPECT_EQ(earned->GenerateReward().currency, coins);
  EXPECT_EQ(earned->GenerateReward().count, -17);

  // Only the total is cleared; the counter goes on listening and the coins keep their 53. Setting
  // 60 therefore adds 7, measured from the last count and not from the start count.
  EventManager::Invoke(GameStatesEM::EndGame);
  EXPECT_EQ(earned->Count(), 0);
  coins->SetCount(60);
  EXPECT_EQ(earned->Count(), 7);
}

}  // namespace
}  // namespace flockguard::test::in_game_earned_currency_test
