/*
 * Checks how the game's screen answers events that ask for a popup or a restart. An event opens
 * its popup on the screen that is current, and a newer screen takes over from an older one. In a
 * level with a session, a restart raised from the pause popup loads the scene again.
 */
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/framework/event_manager.h"
#include "game/framework/popups_enum.h"
#include "game/persistence/save_system.h"
#include "game/popups/lose_popup.h"
#include "game/popups/pause_popup.h"
#include "game/popups/start_game_popup.h"
#include "game/popups/win_popup.h"
#include "game_popup_fixture.h"

namespace flockguard::test {
namespace {

// Loads level 2 without a session, so no start popup is open when a test begins.
class GameScreenTest : public GamePopupTest {
 protected:
  GameScreenTest() { LoadLevels(); }
};

TEST_F(GameScreenTest, TheFlowEventsOpenTheirPopupsOnTheLatestScreen) {
  EventManager::Invoke(PopupsEnum::OpenWinPopup, CurrencyReward(nullptr, 7));
  EventManager::Invoke(PopupsEnum::OpenLosePopup);
  Step();
  ASSERT_EQ(Alive<WinPopup>().size(), 1u);
  EXPECT_EQ(Alive<WinPopup>()[0]->Reward().count, 7);
  EXPECT_EQ(Alive<LosePopup>().size(), 1u);
  // One call for each of the two open popups.
  Screen().CloseCurrentFast();
  Screen().CloseCurrentFast();
  Step();

  // A second screen takes over; once the first is gone, only the second answers.
  GameScreen& first = Screen();
  engine::GameObject& other = world.CreateGameObject("Other Screen");
  GameScreen& second = other.AddComponent<GameScreen>();
  second.popupsParentToScale = first.popupsParentToScale;
  ASSERT_EQ(GameScreen::Instance(), &second);
  // From here on first refers to a destroyed screen. Had its listener stayed behind, the next
  // event would be answered twice.
  engine::DestroyImmediate(&first.gameObject());
  EventManager::Invoke(PopupsEnum::OpenStartGame);
  Step();
  EXPECT_EQ(Alive<StartGamePopup>().size(), 1u);
  EXPECT_EQ(second.CurrentPopups().size(), 1u);
}

TEST_F(GamePopupTest, ThePausePopupsRestartPlaysTheLevelAgain) {
  LoadLevels(1, true);
  Step(2);
  // Closes the start popup first, so that the pause popup is the one in play.
  PressPointer();
  Step();
  Screen().Pause();
  Step(2);
  const engine::Ref<GameScreen> before(&Screen());
  Only<PausePopup>().Home();  // raises "Restart", which the level's screen answers
  Step();
  EXPECT_FALSE(before) << "the level was loaded anew";
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  EXPECT_EQ(SaveSystem::Load("saved_level", 0), 1);
  // Gives the new session time to open its start popup, which freezes play again.
  Step(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "held by the new level's start popup";
}

}  // namespace
}  // namespace flockguard::test
