// What a win records in one store write as its popup opens: the stars, the level passed (and,
// with the currencies, what it pays), once however often Win or OpenWinPopup is called.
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

TEST_F(WinPayTest, TheWinIsRecordedOnceAsItsPopupOpensHoweverOftenItIsCalled) {
  Levels({{"Level0"}, {"Level1"}, {"Level2", UnitAt("Ann", true, 0, 0)}}, 2);
  Step();
  events.events.clear();
  Session::Instance()->Win();
  // A second finish trigger, or a designer's wiring.
  Session::Instance()->Win();
  Step(170);  // timeToOpenWinPopup is 3 s
  EXPECT_FALSE(SaveSystem::HasKey("Analytics.Level Passed")) << "recorded as the popup opens";
  Step(20);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup"}));
  EXPECT_EQ(LevelPassed().currentIntValue, 2) << "the won level's number";
  // Opened again, the popup shows the same win.
  Session::Instance()->OpenWinPopup();
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup", "WinPopup"}));
  const VariableData passed = LevelPassed();
  EXPECT_EQ(passed.key, "Level Passed");
  EXPECT_EQ(passed.maxIntValue, 2);
  EXPECT_EQ(passed.addIntValue, 2);
  EXPECT_EQ(EventNames(),
            (Names{"publisher.level_finished:win", "analytics.progression:complete"}));
}

}  // namespace
}  // namespace flockguard::test::win_pay_test
