// The popups that stand over play (pause, settings, the tutorial prompt) stop game time while
// they are open, give back the scale the level had, and keep a loss from opening under them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/popups/lose_popup.h"
#include "game/popups/pause_popup.h"
#include "game/popups/settings_popup.h"
#include "game/popups/start_game_popup.h"
#include "game/popups/tutorial_popup.h"
#include "game/session/session.h"
#include "game/units/session_units.h"
#include "game_popup_fixture.h"

namespace flockguard::test::popups_over_play_test {
namespace {

class PopupOverPlayTest;

struct OverPlayCase {
  const char* name;
  void (PopupOverPlayTest::*open)();
  void (PopupOverPlayTest::*close)();
};

class PopupOverPlayTest : public GamePopupTest, public testing::WithParamInterface<OverPlayCase> {
 public:
  void OpenPause() { Screen().Pause(); }
  void Resume() { Only<PausePopup>().Resume(); }
  void OpenSettings() { Screen().Settings(); }
  void CloseSettings() { Only<SettingsPopup>().Close(); }
  void OpenTutorial() { Screen().OpenTutorial(); }
  void TapTutorialAway() {
    // The press that started play is still held: let go first, as a finger would.
    input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseUp, {540, 960}));
    Step();
    PressPointer();
  }

 protected:
  // Level 1 in play at half speed, its start popup tapped away.
  void StartPlaying() {
    LoadLevels(1, true);
    Step(2);
    PressPointer();
    Step();
    ASSERT_TRUE(Alive<StartGamePopup>().empty());
    Session::Instance()->TimeHalf();
  }
};

TEST_P(PopupOverPlayTest, TimeStandsWhileItIsOpenAndALossWaitsUntilItCloses) {
  StartPlaying();
  (this->*GetParam().open)();
  Step(2);
  ASSERT_FALSE(Screen().CurrentPopups().empty()) << GetParam().name << " opened";
  EXPECT_EQ(engine::Time::timeScale(), 0.f);

  // The last walker is lost while the popup is open, its popup due at once.
  Session::Instance()->timeToOpenLosePopup = 0;
  Session::Instance()->Units()->onPlayerUnitsChange.Invoke();
  Step(3);
  EXPECT_TRUE(Alive<LosePopup>().empty()) << "no lose popup under the " << GetParam().name;

  (this->*GetParam().close)();
  Step(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "the level's slow motion comes back";
  EXPECT_EQ(Alive<LosePopup>().size(), 1u) << "the loss shows once play runs again";
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupOverPlayTest,
                         testing::Values(OverPlayCase{"pause", &PopupOverPlayTest::OpenPause,
                                                      &PopupOverPlayTest::Resume},
                                         OverPlayCase{"settings", &PopupOverPlayTest::OpenSettings,
                                                      &PopupOverPlayTest::CloseSettings},
                                         OverPlayCase{"tutorial", &PopupOverPlayTest::OpenTutorial,
                                                      &PopupOverPlayTest::TapTutorialAway}),
                         [](const testing::TestParamInfo<OverPlayCase>& popup) {
                           return std::string(popup.param.name);
                         });

TEST_F(GamePopupTest, APopupOpenedFromTheStartPopupKeepsTheLevelFrozenUntilAPressOnTheLevel) {
  LoadLevels(1, true);
  Step(2);
  Only<StartGamePopup>().OpenSettings();
  Step();
  PressPointer();  // a press in the settings: the start popup stays
  Step(3);
  ReleasePointer();
  ASSERT_EQ(Alive<StartGamePopup>().size(), 1u);
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the settings stand over the start popup";
  Only<SettingsPopup>().Close();
  Step();
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "back at the start popup, still frozen";
  PressPointer();  // on the level: play starts
  Step();
  EXPECT_TRUE(Alive<StartGamePopup>().empty());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(GamePopupTest, APressOnAStartPopupButtonDoesNotCloseIt) {
  engine::EventSystem events(world);
  LoadLevels(1, true);
  Step(2);
  // A button of the popup under the pointer's press point, the screen's centre (on a canvas of
  // its own: the fixture's screen draws none).
  engine::GameObject& button = engine::GameObject::Create("Skin Button");
  button.transform().SetParent(&Only<StartGamePopup>().transform(), false);
  button.AddComponent<engine::RectTransform>().sizeDelta = {400, 400};
  button.AddComponent<engine::Canvas>();
  button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>();
  Step();
  PressPointer();
  Step(3);
  ReleasePointer();
  EXPECT_EQ(Alive<StartGamePopup>().size(), 1u);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  button.SetActive(false);
  Step();
  PressPointer();
  Step();
  EXPECT_TRUE(Alive<StartGamePopup>().empty());
}

}  // namespace
}  // namespace flockguard::test::popups_over_play_test
