#include "game/framework/event_manager.h"
#include "game/framework/popups_enum.h"
#include "game/popups/lose_popup.h"
#include "game/popups/start_game_popup.h"
#include "game/popups/win_popup.h"
#include "game_popup_fixture.h"

namespace flockguard::test {
namespace {

class GameScreenTest : public GamePopupTest {
 protected:
  GameScreenTest() { LoadLevels(); }
};

TEST_F(GameScreenTest, TheFlowEventsOpenTheirPopupsOnTheLatestScreen) {
  EventManager::Invoke(PopupsEnum::OpenWinPopup, CurrencyReward{7});
  EventManager::Invoke(PopupsEnum::OpenLosePopup);
  Step();
  ASSERT_EQ(Alive<WinPopup>().size(), 1u);
  EXPECT_EQ(Alive<WinPopup>()[0]->Reward().count, 7);
  EXPECT_EQ(Alive<LosePopup>().size(), 1u);
  Screen().CloseCurrentFast();
  Screen().CloseCurrentFast();
  Step();

  // A second screen takes over; once the first is gone, only the second answers.
  GameScreen& first = Screen();
  engine::GameObject& other = world.CreateGameObject("Other Screen");
  GameScreen& second = other.AddComponent<GameScreen>();
  second.popupsParentToScale = first.popupsParentToScale;
  ASSERT_EQ(GameScreen::Instance(), &second);
  engine::DestroyImmediate(&first.gameObject());
  EventManager::Invoke(PopupsEnum::OpenStartGame);
  Step();
  EXPECT_EQ(Alive<StartGamePopup>().size(), 1u);
  EXPECT_EQ(second.CurrentPopups().size(), 1u);
}

}  // namespace
}  // namespace flockguard::test
