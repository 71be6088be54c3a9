// The level's outcome: start events, loss when no player unit is left, the delayed win, and the
// scene moves that store where play resumes.
#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/persistence/save_system.h"
#include "game/session/session.h"
#include "game/session/session_level.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"
#include "tests/support/game/session_fixture.h"

namespace flockguard::test {
namespace {

using Names = std::vector<std::string>;

// The named object must exist and carry a Unit, because the result is dereferenced even after a
// failed expectation, which only puts the name in the report.
Unit& UnitNamed(engine::World& world, const std::string& name) {
  engine::GameObject* object = world.Find(name);
  EXPECT_NE(object, nullptr) << name;
  return *object->GetComponent<Unit>();
}

TEST_F(SessionTest, StartingTheLevelOpensTheStartPopupAndReportsTheStartToBothSdks) {
  Levels({{"Meadow"}});
  Step();
  EXPECT_EQ(Popups(), Names{"StartGamePopup"});
  // The order matters: the publisher's event comes first, and the checks below pick the events by
  // index.
  EXPECT_EQ(EventNames(), (Names{"publisher.level_start", "analytics.progression:start"}));
  EXPECT_EQ(events.events[0].arguments.dump(),
            R"({"levelId":"Meadow","measureFrameRate":true,"skin":"","gameType":""})");
  EXPECT_EQ(events.events[1].arguments["progression01"], "Meadow");
}

TEST_F(SessionTest, TwoPlayerUnitsDyingInOneFrameLoseTheLevelOnceTheListIsEmpty) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0) + UnitAt("Bob", true, 1, 0)}});
  Step(2);
  ASSERT_EQ(Session::Instance()->Units()->PlayerUnits().size(), 2u);
  // Drops the start events, so that the loss is the first event when it is read by index below.
  events.events.clear();

  // The unit leaves the list during this call, with no frame in between, so the size can be
  // checked right away.
  UnitNamed(world, "Ann").WhenDestroy(DieType::EnemyUnit);
  EXPECT_EQ(Session::Instance()->Units()->PlayerUnits().size(), 1u);
  EXPECT_EQ(Popups(), Names{"StartGamePopup"}) << "one unit is still alive";
  UnitNamed(world, "Bob").WhenDestroy(DieType::EnemyUnit);
  Step();
  EXPECT_TRUE(Session::Instance()->Units()->PlayerUnits().empty());
  EXPECT_EQ(Popups(), Names{"StartGamePopup"}) << "the deaths play out first";
  EXPECT_TRUE(EventNames().empty());

  // At sixty frames a second 1.5 s are 90 frames. With the step above this makes 86, just short of
  // the delay; the next 10 bring it to 96, just past it.
  Step(85);  // timeToOpenLosePopup is 1.5 s
  EXPECT_EQ(Popups(), Names{"StartGamePopup"});
  Step(10);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "LosePopup"}));
  // No analytics event is sent for a loss.
  EXPECT_EQ(EventNames(), Names{"publisher.level_finished:lose"});
  EXPECT_EQ(events.events[0].arguments["levelId"], "Meadow");
}

TEST_F(SessionTest, HostileUnitsRegisteringWithNoPlayerUnitLoseTheLevelOnce) {
  Levels({{"Meadow", UnitAt("Wolf", false, 0, 8) + UnitAt("Fox", false, 2, 8)}});
  // 100 frames are about 1.67 s, enough for the 1.5 s delay to run out. The second hostile unit
  // must not add another popup or event.
  Step(100);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "LosePopup"}));
  EXPECT_EQ(EventNames(), (Names{"publisher.level_start", "analytics.progression:start",
                                 "publisher.level_finished:lose"}));
}

TEST_F(SessionTest, AHostileUnitDoesNotJoinThePlayerUnits) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0) + UnitAt("Wolf", false, 3, 9)}});
  Step();
  const auto& players = Session::Instance()->Units()->PlayerUnits();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0]->gameObject().name(), "Ann");
  EXPECT_EQ(Popups(), Names{"StartGamePopup"});
}

TEST_F(SessionTest, TheWinPopupOpensAfterTimeToOpenWinPopupSecondsOfGameTime) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0)}});
  Step();
  events.events.clear();
  // Slowing down before the win makes game time and real time differ. The popup is still closed
  // after 355 frames, about 2.96 s of game time, and open after 365, about 3.04 s.
  Session::Instance()->TimeHalf();
  Session::Instance()->Win();
  Step(355);  // 5.9 s of real time are 2.95 s of game time at half speed
  EXPECT_EQ(Popups(), Names{"StartGamePopup"});
  Step(10);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "WinPopup"}));
  EXPECT_EQ(EventNames(),
            (Names{"publisher.level_finished:win", "analytics.progression:complete"}));
  EXPECT_EQ(events.events[1].arguments["progression01"], "Meadow");
}

TEST_F(SessionTest, ALossDoesNotCancelAPendingWin) {
  Levels({{"Meadow", UnitAt("Ann", true, 0, 0)}});
  Step();
  Session::Instance()->Win();
  UnitNamed(world, "Ann").WhenDestroy(DieType::EnemyUnit);
  // 200 frames are about 3.3 s, past both delays. The loss comes later but has the shorter delay,
  // so its popup opens first.
  Step(200);
  EXPECT_EQ(Popups(), (Names{"StartGamePopup", "LosePopup", "WinPopup"}));
}

// One move between scenes: the level it starts from, the member function to call, the index that
// must be saved afterwards and the index of the scene that must be active.
struct SceneMove {
  const char* name;
  int from;
  void (SessionLevel::*move)();
  int stored;
  int loaded;
  friend void PrintTo(const SceneMove& entry, std::ostream* out) { *out << entry.name; }
};

class SessionSceneMoveTest : public SessionTest, public ::testing::WithParamInterface<SceneMove> {};

TEST_P(SessionSceneMoveTest, StoresWherePlayResumesAndLoadsIt) {
  const SceneMove& move = GetParam();
  Levels({{"Level0"}, {"Level1"}, {"Level2"}}, move.from);
  Step();
  // The reference turns false once its session is destroyed. That shows a real reload even where
  // the index stays the same, as when the last level repeats or a level restarts.
  const engine::Ref<Session> before(Session::Instance());
  (Session::Instance()->Level()->*move.move)();
  Step();
  // The default of -1 is no valid index, so a missing save cannot be mistaken for level 0.
  EXPECT_EQ(SaveSystem::Load(SessionLevel::SAVED_LEVEL_INDEX, -1), move.stored);
  EXPECT_EQ(world.activeScene().buildIndex(), move.loaded);
  EXPECT_FALSE(before) << "the scene was loaded anew";
  EXPECT_NE(Session::Instance(), nullptr);
}

// With levels 0 to 2, going on from 1 stores and loads 2, while going on from 2 has nowhere
// further to go and stays at 2. A restart from 1 stores 1 as well.
INSTANTIATE_TEST_SUITE_P(
    Moves, SessionSceneMoveTest,
    ::testing::Values(SceneMove{"NextLevel", 1, &SessionLevel::SaveAndLoadNext, 2, 2},
                      SceneMove{"LastLevelRepeats", 2, &SessionLevel::SaveAndLoadNext, 2, 2},
                      SceneMove{"RestartStoresTheCurrentLevel", 1, &SessionLevel::RestartLevel, 1,
                                1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SessionTest, LoadSavedLevelLoadsTheStoredSceneOrSceneZero) {
  Levels({{"Level0"}, {"Level1"}, {"Level2"}}, 1);
  Step();
  // Nothing has been saved at this point, so play moves from scene 1 to scene 0 instead of staying
  // where it is.
  Session::Instance()->Level()->LoadSavedLevel();
  Step();
  EXPECT_EQ(world.activeScene().buildIndex(), 0);
  SaveSystem::Save(SessionLevel::SAVED_LEVEL_INDEX, 2);
  Session::Instance()->Level()->LoadSavedLevel();
  Step();
  EXPECT_EQ(world.activeScene().buildIndex(), 2);
}

TEST_F(SessionTest, TimeOperationsSetTheGlobalTimeScale) {
  Levels({{"Meadow"}});
  Step();
  Session& session = *Session::Instance();
  // The scale is checked through the length of the next frame, which is why a step follows; the
  // two checks after it read the scale directly.
  session.TimeStop();
  Step();
  // Slow motion, not a pause.
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), static_cast<float>(kFrame) * 0.1f);
  session.TimeHalf();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  session.TimeResume();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SessionTest, ASecondSessionReplacesTheFirst) {
  Levels({{"Meadow"}});
  Step();
  // Watches the first session without relying on the instance pointer, which the second one takes
  // over during the step.
  const engine::Ref<Session> first(Session::Instance());
  engine::GameObject& other = engine::GameObject::Create("Other Session");
  Session& second = other.AddComponent<Session>();
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(Session::Instance(), &second);
}

TEST_F(SessionTest, SpawningTheLevelSampleReplacesTheGameContent) {
  Write("templates/sample.json",
        R"({"template": "Sample", "objects": [{"id": "root", "name": "Sample"}]})");
  Levels({{"Meadow"}});
  Step();
  Session::Instance()->Level()->levelSample =
      assets.Load<engine::Template>("templates/sample.json");
  // Spawned twice with no step between, so the first content has to be gone by the time the second
  // call returns.
  Session::Instance()->SpawnLevelSample();
  const engine::Ref<engine::GameObject> firstContent(world.Find("Game Content"));
  Session::Instance()->SpawnLevelSample();
  EXPECT_FALSE(firstContent) << "the earlier content is destroyed at once";
  engine::GameObject* content = world.Find("Game Content");
  ASSERT_NE(content, nullptr);
  // A single child means that the second sample went into fresh content and was not added to the
  // earlier one.
  EXPECT_EQ(content->transform().childCount(), 1u);
  EXPECT_EQ(content->transform().GetChild(0).gameObject().name(), "Sample(Clone)");
}

}  // namespace
}  // namespace flockguard::test
