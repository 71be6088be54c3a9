// The level's game time under the popups that hold it, and the results that wait for it: a loss
// or a win that comes while time is held opens its popup only once nothing holds it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/session/game_time_hold.h"
#include "game/session/session.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test::session_time_test {
namespace {

using Names = std::vector<std::string>;

class SessionTimeTest : public SessionTest {
 protected:
  // A popup standing over play, as far as time is concerned.
  engine::GameObject& OpenHold(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<GameTimeHold>();
    return object;
  }
  void KillAll() {
    const std::vector<engine::Ref<Unit>> living = Session::Instance()->Units()->PlayerUnits();
    for (const engine::Ref<Unit>& unit : living)
      unit->WhenDestroy(DieType::EnemyUnit);
  }
};

TEST_F(SessionTimeTest, AHeldLevelStandsAndGetsItsSlowMotionBack) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0)}});
  Step();
  Session::Instance()->TimeHalf();
  engine::GameObject& settings = OpenHold("Settings");
  const double before = engine::Time::time();
  Step(30);
  EXPECT_EQ(engine::Time::time(), before) << "no game time passes under the popup";
  settings.SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), static_cast<float>(kFrame) * 0.5f);
}

TEST_F(SessionTimeTest, ALossUnderAHeldTimeOpensItsPopupOnlyWhenTheLastHoldGoes) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0) + UnitAt("Bob", true, 1, 0)}});
  Step(2);
  Session::Instance()->timeToOpenLosePopup = 0;  // due at once, even with time standing
  engine::GameObject& pause = OpenHold("Pause");
  engine::GameObject& settings = OpenHold("Settings");
  events.events.clear();
  KillAll();
  Step(5);
  EXPECT_EQ(Popups(), Names{"StartGamePopup"}) << "no lose popup under the popups";
  EXPECT_TRUE(EventNames().empty());

  settings.SetActive(false);
  Step();
  EXPECT_EQ(Popups(), Names{"StartGamePopup"}) << "the pause popup still holds it";
  world.Destroy(&pause);
  Step();
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "LosePopup"}));
  EXPECT_EQ(EventNames(), Names{"publisher.level_finished:lose"});
}

TEST_F(SessionTimeTest, AWinPopupDueWhileTimeIsHeldWaitsForTheRelease) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0)}});
  Step();
  Session& session = *Session::Instance();
  session.timeToOpenWinPopup = 0;  // due at once, even with time standing
  engine::GameObject& tutorial = OpenHold("Tutorial");
  session.Win();
  Step(10);
  EXPECT_EQ(Popups(), Names{"StartGamePopup"});
  tutorial.SetActive(false);
  Step();
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup"}));
}

TEST_F(SessionTimeTest, LeavingAHeldLevelLetsTheNextOneRun) {
  Levels({{"Level0"}, {"Level1"}});
  Step();
  OpenHold("Pause");
  ASSERT_EQ(engine::Time::timeScale(), 0.f);
  engine::SceneManager::LoadScene(1);
  Step();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace flockguard::test::session_time_test
