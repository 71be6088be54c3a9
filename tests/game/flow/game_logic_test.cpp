// The level loop driven by the bus: preparing and starting a level, a win or a loss once per
// play, the delay before the result popup, the stored counts and the pause flag.
#include "game/flow/game_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/camera_rig/camera_manager.h"
#include "game/camera_rig/camera_state_switcher.h"
#include "game/camera_rig/follow_camera_state.h"
#include "game/camera_rig/rig_play_state.h"
#include "game/flow/game_state_handler.h"
#include "game/framework/event_manager.h"
#include "game/framework/game_states_em.h"
#include "game/framework/main_enum_event.h"
#include "game/framework/popups_enum.h"
#include "game/levels/level_data_base.h"
#include "game/levels/level_manager.h"
#include "game/meta/currency.h"
#include "game/meta/currency_reward.h"
#include "tests/support/game/level_fixture.h"
#include "tests/support/game/loop_fixture.h"

namespace flockguard::test::game_logic_test {
namespace {

// Builds a small scene whose level loop is driven only by raised events and stepped frames, then
// compares what came out of it. The fixture writes the configs and subscribes to the bus before a
// scene is loaded, so the events of the first frame are recorded too. A test then loads the scene,
// steps once to get the first level, raises keys such as StartGame and Win, and steps on for as
// long as the delays last. Results are read from the recorded keys, the open popups, the stored
// counts and the state handler.
constexpr const char* kLoop = R"(
  {"id": "levels", "name": "Levels", "components": [
    {"type": "SimpleLevelGenerator", "id": "generator"},
    {"type": "LevelManager", "fields": {"Generators": [{"$ref": "generator"}]}}]},
  {"id": "logic", "name": "Game Logic", "components": [
    {"type": "GameStateHandler", "id": "states"},
    {"type": "InGameEarnedCurrency", "id": "earned",
     "fields": {"ObservedCurrency": {"$asset": "currencies/Coins.json"}}},
    {"type": "GameLogic", "fields": {"States": {"$ref": "states"}, "_earned": {"$ref": "earned"}}}]})";

class GameLogicTest : public LoopTest {
 protected:
  GameLogicTest() {
    // kLoop refers to this asset by its path, so it has to be written before Scene loads the
    // components. Starting at 0 keeps the earned amounts equal to what a test adds.
    Write("currencies/Coins.json", R"({"$type": "Currency", "StartCount": 0})");
    // Both delays are 3 seconds of game time, which the frame counts in DelayCase and the 4 * 60
    // steps of the other tests rely on.
    Write("Resources/Configs/GameLoopDelaysConfig.json",
          R"({"$type": "GameLoopDelaysConfig", "AfterWin": 3, "AfterLose": 3})");
    TemplateLevels(2, 3);
    // Keys without an argument all go into one list, so a test can check their order against each
    // other and not only that they came.
    for (const char* key : {"Clear", "PrepareGame", "EndGame", "OnWin", "OnFail"})
      listening_.push_back(EventManager::Add(key, [this, key] { heard.push_back(key); }));
    // These two keys carry the level data and need a typed subscription. The entry becomes
    // "PrepareLevel:levels/Tutorial0.json", or "PrepareLevel:none" when the pointer is null.
    for (const char* key : {"PrepareLevel", "PreparePlayer"}) {
      listening_.push_back(EventManager::Add<std::shared_ptr<LevelDataBase>>(
          key, [this, key](const std::shared_ptr<LevelDataBase>& data) {
            heard.push_back(std::string(key) + ":" + (data ? data->path() : "none"));
          }));
    }
    // The reward goes to its own list, so opening the win popup adds no entry to `heard`.
    listening_.push_back(EventManager::Add<CurrencyReward>(
        PopupsEnum::OpenWinPopup,
        [this](const CurrencyReward& reward) { rewards.push_back(reward.count); }));
  }
  // The bus outlives the fixture and the callbacks capture `this`; a subscription left behind
  // would write into a destroyed object when a later test raises the same key.
  ~GameLogicTest() override {
    for (DisposeContainer& listening : listening_)
      listening.Invoke();
  }

  // The arena scene with its loop, stepped past its first frame: the start popup is open.
  void StartLoop() {
    Scene(kLoop);
    Step();
    // Drops the four entries of the first start, so that tests see only what their own raises
    // cause.
    heard.clear();
  }

  // Valid only after a scene with a GameLogic is loaded: Instance() is null otherwise, as the last
  // test shows.
  GameStateHandler& States() { return *GameLogic::Instance()->states; }

  std::vector<std::string> heard;
  std::vector<int> rewards;

 private:
  std::vector<DisposeContainer> listening_;
};

TEST_F(GameLogicTest, TheFirstFramePreparesTheLevelAndCountsThePlay) {
  Scene(kLoop);
  // Loading the scene alone builds no level; that happens in the first step.
  EXPECT_EQ(world.Find("Tutorial0(Clone)"), nullptr);
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"Clear", "PrepareLevel:none", "PreparePlayer:none",
                                             "PrepareGame"}))
      << "the data handed on is the level built before: none at the first start";
  EXPECT_NE(world.Find("Tutorial0(Clone)"), nullptr);
  EXPECT_EQ(Popups(), std::vector<std::string>{"StartGamePopup"});
  // The play count is stored as text and the attempt count as an integer, so each is read with the
  // matching getter.
  EXPECT_EQ(store->GetString("PlaysCount"), "1");
  EXPECT_EQ(store->GetInt("ATTEMPT_COUNT_0"), 1);
  EXPECT_FALSE(States().IsStarted()) << "play starts when the scene raises StartGame";
}

// `popups` leaves out the StartGamePopup that is already open, as the test puts it in front
// itself. `winsCount` is text because the store holds it so.
struct ResultCase {
  const char* name;
  std::vector<std::string> raised;
  std::vector<std::string> popups;  // after the delays
  std::vector<std::string> heard;
  const char* winsCount;
};

class Results : public GameLogicTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(Results, OnlyTheFirstEndOfAStartedPlayCounts) {
  StartLoop();
  // All keys are raised in a row with no step between them, so a second end comes while the popup
  // of the first is still waiting.
  for (const std::string& key : GetParam().raised)
    EventManager::Invoke(key);
  // 240 frames are 4 seconds, past the delay of 3, so a second popup queued by mistake would have
  // opened as well.
  Step(4 * 60);
  std::vector<std::string> expected{"StartGamePopup"};
  expected.insert(expected.end(), GetParam().popups.begin(), GetParam().popups.end());
  EXPECT_EQ(Popups(), expected);
  EXPECT_EQ(heard, GetParam().heard);
  // The default "0" covers the cases in which no win was ever stored.
  EXPECT_EQ(store->GetString("WinsCount", "0"), GetParam().winsCount);
  EXPECT_FALSE(States().IsStarted());
}

INSTANTIATE_TEST_SUITE_P(
    Loop, Results,
    ::testing::Values(
        ResultCase{
            "DoubleWin", {"StartGame", "Win", "Win"}, {"WinPopup"}, {"EndGame", "OnWin"}, "1"},
        ResultCase{"FailBeforeStart", {"Fail"}, {}, {}, "0"},
        ResultCase{"WinBeforeStart", {"Win"}, {}, {}, "0"},
        ResultCase{
            "WinThenFail", {"StartGame", "Win", "Fail"}, {"WinPopup"}, {"EndGame", "OnWin"}, "1"},
        ResultCase{"Fail", {"StartGame", "Fail"}, {"LosePopup"}, {"EndGame", "OnFail"}, "0"}),
    CaseName());

// The delay runs on scaled time: 3 seconds at 60 frames are 180 frames at full speed, and at
// timeScale 0.5 each frame counts half, giving 360.
struct DelayCase {
  const char* name;
  const char* end;
  float timeScale;
  int framesBefore;  // at 60 frames a second, the last frame without the popup
};

class Delays : public GameLogicTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(Delays, TheResultPopupComesAfterTheDelayOfGameTime) {
  StartLoop();
  engine::Time::set_timeScale(GetParam().timeScale);
  EventManager::Invoke(GameStatesEM::StartGame);
  EventManager::Invoke(GetParam().end);
  // For 180 this checks after 179 frames, and the next check comes after 181. The popup may open
  // on either frame between, so rounding in the summed time does not matter.
  Step(GetParam().framesBefore - 1);
  EXPECT_EQ(Popups().size(), 1u) << "too early";
  Step(2);
  EXPECT_EQ(Popups().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Loop, Delays,
                         ::testing::Values(DelayCase{"WinAtFullSpeed", "Win", 1, 180},
                                           DelayCase{"WinAtHalfSpeed", "Win", 0.5f, 360},
                                           DelayCase{"FailAtFullSpeed", "Fail", 1, 180}),
                         CaseName());

TEST_F(GameLogicTest, TheWinRewardHoldsWhatThePlayEarned) {
  StartLoop();
  // The test relies on getting the same Currency object that the InGameEarnedCurrency component
  // observes; a separate copy would leave the reward at 0.
  const auto coins = assets.Load<Currency>("currencies/Coins.json");
  EventManager::Invoke(GameStatesEM::StartGame);
  coins->SetCount(coins->Count() + 7);
  EventManager::Invoke(MainEnumEvent::Win);
  // The popup opens 3 seconds after the win, but the reward stays 7 and not 9: the amount is fixed
  // when Win is raised.
  coins->SetCount(coins->Count() + 2);  // during the delay: after the reward was taken
  Step(4 * 60);
  EXPECT_EQ(rewards, std::vector<int>{7});
}

TEST_F(GameLogicTest, TheRigReadsThePlayAndShowsTheWinInItsNextState) {
  StartLoop();
  engine::GameObject& root = engine::GameObject::Create("Rig");
  auto& manager = root.AddComponent<CameraManager>();
  auto& switcher = root.AddComponent<CameraStateSwitcher>();
  manager.stateSwitcher = &switcher;
  // Two states are needed so that the win has a next one to switch to.
  for (int i = 0; i < 2; ++i)
    switcher.states.push_back(std::make_shared<FollowCameraState>());
  Step();
  ASSERT_EQ(switcher.State(), switcher.states[0].get());
  EXPECT_FALSE(RigPlayState::IsStarted());

  EventManager::Invoke(GameStatesEM::StartGame);
  // Pausing comes before the win, so the rig is shown to see started and paused at once, and the
  // win still ends a paused play.
  EventManager::Invoke(MainEnumEvent::Pause);
  EXPECT_TRUE(RigPlayState::IsStarted());
  EXPECT_TRUE(RigPlayState::IsPaused());
  EventManager::Invoke(MainEnumEvent::Win);
  // No step lies between the raise and this check, so the switch has to happen inside the raise
  // itself.
  EXPECT_EQ(switcher.State(), switcher.states[1].get()) << "at the win, not after the delay";
  EXPECT_FALSE(RigPlayState::IsStarted());
}

TEST_F(GameLogicTest, NextLevelCountsThePassAndStartsTheNextLevel) {
  StartLoop();
  EventManager::Invoke(GameStatesEM::StartGame);
  EventManager::Invoke(MainEnumEvent::Win);
  Step(4 * 60);
  EventManager::Invoke(MainEnumEvent::NextLevel);
  Step();
  // The data is still that of Tutorial0, the level just left, although Tutorial1 is the one being
  // built.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "EndGame", "OnWin", "Clear", "PrepareLevel:levels/Tutorial0.json",
                       "PreparePlayer:levels/Tutorial0.json", "PrepareGame"}));
  EXPECT_EQ(world.Find("Tutorial0(Clone)"), nullptr);
  EXPECT_NE(world.Find("Tutorial1(Clone)"), nullptr);
  EXPECT_EQ(store->GetInt("LevelIndex"), 1);
  EXPECT_EQ(store->GetString("PlaysCount"), "2");
  EXPECT_EQ(store->GetInt("ATTEMPT_COUNT_0"), 1);
  EXPECT_EQ(store->GetInt("ATTEMPT_COUNT_1"), 1) << "attempts count per level index";
  // Popups() keeps the earlier entries, so the list reads as the order in which popups were
  // opened.
  EXPECT_EQ(Popups(), (std::vector<std::string>{"StartGamePopup", "WinPopup", "StartGamePopup"}));
}

TEST_F(GameLogicTest, RestartCountsAnotherAttemptAtTheSameLevel) {
  StartLoop();
  // The first start counted 1 and each raise adds 1, giving 3, even though both restarts come
  // before the same step.
  EventManager::Invoke(MainEnumEvent::Restart);
  EventManager::Invoke(MainEnumEvent::Restart);
  Step();
  EXPECT_EQ(store->GetInt("ATTEMPT_COUNT_0"), 3);
  EXPECT_EQ(store->GetString("PlaysCount"), "3");
  EXPECT_NE(world.Find("Tutorial0(Clone)"), nullptr) << "built again, once";
}

struct PauseCase {
  int pauses;
  bool paused;
};

class Pauses : public GameLogicTest, public ::testing::WithParamInterface<PauseCase> {};

// StartGame is not raised here: the flag toggles before play has started too. An odd number of
// raises leaves it set.
TEST_P(Pauses, EachPauseToggles) {
  StartLoop();
  for (int i = 0; i < GetParam().pauses; ++i)
    EventManager::Invoke(MainEnumEvent::Pause);
  EXPECT_EQ(States().IsPaused(), GetParam().paused);
  EXPECT_EQ(GameLogic::IsPaused(), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(Loop, Pauses,
                         ::testing::Values(PauseCase{0, false}, PauseCase{1, true},
                                           PauseCase{2, false}, PauseCase{3, true}));

TEST_F(GameLogicTest, ASceneWithoutALoopIsNeitherStartedNorPaused) {
  Scene(R"({"name": "Nothing"})");
  EventManager::Invoke(GameStatesEM::StartGame);
  EventManager::Invoke(MainEnumEvent::Pause);
  // With no instance, the static IsStarted and IsPaused below must answer false instead of
  // reaching through a null pointer.
  EXPECT_EQ(GameLogic::Instance(), nullptr);
  EXPECT_FALSE(GameLogic::IsStarted());
  EXPECT_FALSE(GameLogic::IsPaused());
  EXPECT_FALSE(RigPlayState::IsStarted()) << "the rig reads no loop either";
}

}  // namespace
}  // namespace flockguard::test::game_logic_test
