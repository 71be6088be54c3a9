// What a win records at once, in one store write: the level passed (and, with the currencies,
// what the win pays), whatever else calls Win again.
#include <gtest/gtest.h>

#include "game/analytics/variable_data.h"
#include "game/analytics/variable_tracker.h"
#include "game/persistence/save_system.h"
#include "game/session/session.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test::win_pay_test {
namespace {

using Names = std::vector<std::string>;

class WinPayTest : public SessionTest {
 protected:
  WinPayTest() { VariableTracker::datas.clear(); }
  ~WinPayTest() override { VariableTracker::datas.clear(); }

  static VariableData LevelPassed() {
    return SaveSystem::Load("Analytics.Level Passed", VariableData{});
  }
};

TEST_F(WinPayTest, TheWinRecordsTheLevelPassedAtOnceAndOnlyTheFirstWinCounts) {
  Levels({{"Level0"}, {"Level1"}, {"Level2", UnitAt("Ann", true, 0, 0)}}, 2);
  Step();
  Session::Instance()->Win();
  EXPECT_EQ(LevelPassed().currentIntValue, 2) << "the won level's number, before the popup";
  // A second finish trigger, or a designer's wiring.
  Session::Instance()->Win();
  Step(200);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup"}));
  const VariableData passed = LevelPassed();
  EXPECT_EQ(passed.key, "Level Passed");
  EXPECT_EQ(passed.currentIntValue, 2);
  EXPECT_EQ(passed.maxIntValue, 2);
  EXPECT_EQ(passed.addIntValue, 2);
}

}  // namespace
}  // namespace flockguard::test::win_pay_test
