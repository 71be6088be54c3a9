/*
 * Drives each popup as a player would and checks what it leaves behind. A test loads the levels,
 * opens a popup through an event or a screen, lets it start with Step, calls a button's method and
 * steps again so that closing and scene loads take effect. Results are read from the click count,
 * the raised events, the build index of the active scene, the save keys and the time scale. The
 * click count is a running total within a test.
 */
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/audio/sound_player.h"
#include "game/audio/vibration.h"
#include "game/framework/event_manager.h"
#include "game/framework/popups_enum.h"
#include "game/persistence/save_system.h"
#include "game/popups/license_popup.h"
#include "game/popups/lose_popup.h"
#include "game/popups/pause_popup.h"
#include "game/popups/settings_popup.h"
#include "game/popups/start_game_popup.h"
#include "game/popups/tutorial_popup.h"
#include "game/popups/win_popup.h"
#include "game/ui/loader_screen.h"
#include "game_popup_fixture.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// LoadLevels takes the same index, and "saved_level" stores it too.
int ActiveLevel() {
  return engine::SceneManager::GetActiveScene().buildIndex();
}

// The template's GameTimeHold keeps the time scale at 0 while the popup is open, and it is back at
// 1 once the popup has closed. The closing press plays no click.
TEST_F(GamePopupTest, TheStartPopupFreezesPlayUntilThePointerGoesDown) {
  LoadLevels(2, true);  // the session's start asks for the popup
  Step();
  StartGamePopup& popup = Only<StartGamePopup>();
  EXPECT_EQ(StartGamePopup::Instance(), &popup);
  // The popup exists after the first Step, but its label and the frozen time are read only after a
  // second one.
  Step();
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(popup.levelLabel->text, "LEVEL 2");
  for (const auto& button : {popup.openQuestButton, popup.openStickyFactorButton})
    EXPECT_FALSE(button->activeSelf()) << "no quests or sticky factor in the game";
  EXPECT_TRUE(popup.openSkinButton->activeSelf());

  Step(10);
  EXPECT_EQ(Alive<StartGamePopup>().size(), 1u) << "time alone does not close it";
  // No release is posted, so the press alone must close the popup.
  PressPointer();
  Step();
  EXPECT_TRUE(Alive<StartGamePopup>().empty());
  EXPECT_TRUE(Alive<PopupBackground>().empty()) << "closed fast: the background goes with it";
  EXPECT_TRUE(Screen().CurrentPopups().empty());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(Clicks(), 0);
}

// The clicks are counted before the Step, so both are played inside the call, while the settings
// popup itself is there one Step later. The start popup stays open beneath it, which makes two.
TEST_F(GamePopupTest, SettingsFromTheStartPopupPlaysClickTwiceAndOpensOnTop) {
  LoadLevels(2, true);
  Step(2);
  Only<StartGamePopup>().OpenSettings();
  EXPECT_EQ(Clicks(), 2);
  Step();
  EXPECT_EQ(Only<SettingsPopup>().ParentScreen(), &Screen());
  EXPECT_EQ(Screen().CurrentPopups().size(), 2u);
}

// The win popup holds no time itself, so the start popup is left open to freeze play. At 60 steps
// a second, 114 steps are 1.9 s and 7 more make 121, or 2.0167 s, which is just past the exit
// time. A wait in game time would never end here.
TEST_F(GamePopupTest, TheWinPopupMovesOnAfterItsExitTimeOfRealTimeWhilePlayIsFrozen) {
  LoadLevels(1, true);
  Step(2);
  ASSERT_EQ(engine::Time::timeScale(), 0.f) << "the start popup froze play";
  EventManager::Invoke(PopupsEnum::OpenWinPopup, CurrencyReward(nullptr, 3));
  Step();  // Initialize: the wait begins
  ASSERT_EQ(Alive<WinPopup>().size(), 1u);
  Step(114);  // 1.9 s
  EXPECT_EQ(ActiveLevel(), 1);
  EXPECT_EQ(Alive<WinPopup>().size(), 1u);
  // The next level is saved when the popup moves on, not when it opens.
  EXPECT_FALSE(SaveSystem::HasKey("saved_level"));
  Step(7);  // 2.0167 s
  EXPECT_EQ(ActiveLevel(), 2);
  EXPECT_EQ(SaveSystem::Load("saved_level", 0), 2);
}

// The 150 steps are 2.5 s, longer than the popup's exit time. A wait that survived the button
// would have moved the game on from level 1 to 2 by then.
TEST_F(GamePopupTest, MovingOnByHandEndsTheWinPopupsWait) {
  LoadLevels(0, true);
  EventManager::Invoke(PopupsEnum::OpenWinPopup, CurrencyReward(nullptr, 3));
  Step();
  Only<WinPopup>().NextLevel();
  EXPECT_EQ(Clicks(), 1);
  Step();
  EXPECT_EQ(ActiveLevel(), 1);
  Step(150);
  EXPECT_EQ(ActiveLevel(), 1) << "the timed exit must not load a level again";
}

// No session runs here, so "Restart" is only noted by the fixture and the scene stays. The event
// is raised inside the call, and the popup is gone after the next Step.
TEST_F(GamePopupTest, TheWinPopupsRestartRaisesRestartThenCloses) {
  LoadLevels(1);
  EventManager::Invoke(PopupsEnum::OpenWinPopup, CurrencyReward(nullptr, 3));
  Step();
  Only<WinPopup>().RestartLevel();
  EXPECT_EQ(Raised(), std::vector<std::string>{"Restart"});
  EXPECT_EQ(Clicks(), 1);
  Step();
  EXPECT_TRUE(Alive<WinPopup>().empty());
  EXPECT_EQ(ActiveLevel(), 1);
}

TEST_F(GamePopupTest, TheLosePopupRestartsTheLevel) {
  LoadLevels(1, true);
  EventManager::Invoke(PopupsEnum::OpenLosePopup);
  Step();
  // A Ref turns false once its object is destroyed, which a plain pointer could not show. It tells
  // a reloaded level 1 from one that was never left.
  const engine::Ref<GameScreen> screenBefore = &Screen();
  Only<LosePopup>().RestartLevel();
  EXPECT_EQ(Clicks(), 1);
  Step();
  EXPECT_EQ(ActiveLevel(), 1);
  EXPECT_FALSE(screenBefore) << "the scene was loaded anew";
  EXPECT_EQ(SaveSystem::Load("saved_level", 0), 1);
  EXPECT_TRUE(Alive<LosePopup>().empty());
}

// Where no session runs the level (the level loop's scenes), the result popups hand the choice
// to the loop as events, after closing.
struct NoSessionCase {
  const char* name;
  bool win;
  const char* raised;
};

class ResultPopupsWithoutASession : public GamePopupTest,
                                    public ::testing::WithParamInterface<NoSessionCase> {};

// With a session the same buttons load a scene and save the level; without one they raise an event
// and do neither. The event is checked after a Step because it comes only when the popup has
// closed.
TEST_P(ResultPopupsWithoutASession, RaiseTheLoopsEvent) {
  LoadLevels(1);
  if (GetParam().win) {
    EventManager::Invoke(PopupsEnum::OpenWinPopup, CurrencyReward(nullptr, 3));
  } else {
    EventManager::Invoke(PopupsEnum::OpenLosePopup);
  }
  Step();
  if (GetParam().win) {
    Only<WinPopup>().NextLevel();
  } else {
    Only<LosePopup>().RestartLevel();
  }
  Step();
  EXPECT_EQ(Raised(), std::vector<std::string>{GetParam().raised});
  EXPECT_TRUE(Alive<WinPopup>().empty());
  EXPECT_TRUE(Alive<LosePopup>().empty());
  EXPECT_EQ(ActiveLevel(), 1) << "no scene is loaded: the loop builds the level";
  EXPECT_FALSE(SaveSystem::HasKey("saved_level"));
  // This is 2.5 s, past the win popup's exit time, so a wait still running would raise the event a
  // second time.
  Step(150);
  EXPECT_EQ(Raised().size(), 1u) << "once";
}

INSTANTIATE_TEST_SUITE_P(Popups, ResultPopupsWithoutASession,
                         ::testing::Values(NoSessionCase{"WinNext", true, "NextLevel"},
                                           NoSessionCase{"LoseRestart", false, "Restart"}),
                         CaseName());

// The three switches start out differently: sound is stored as 0, music is not stored and
// vibration is off in its own system. They must be set before the popup opens, as it reads them
// when it starts.
TEST_F(GamePopupTest, SettingsShowAndStoreTheSwitches) {
  LoadLevels();
  SaveSystem::Save("SoundState", 0);
  Vibration::SetVibrationEnabled(false);
  engine::Application::set_version("4.5.6");
  Screen().Settings();
  EXPECT_EQ(Clicks(), 1);
  Step(2);
  SettingsPopup& popup = Only<SettingsPopup>();
  EXPECT_FALSE(popup.soundToggle->isOn()) << "stored 0";
  EXPECT_TRUE(popup.musicToggle->isOn()) << "never stored: on";
  EXPECT_FALSE(popup.vibrationToggle->isOn()) << "the vibration system's own switch";
  EXPECT_FALSE(SaveSystem::HasKey("MusicState")) << "showing is not storing";
  EXPECT_EQ(popup.buildVersionText->text, "Build version: 4.5.6");
  EXPECT_FALSE(popup.bundleVersionText->gameObject().activeSelf());
  EXPECT_EQ(Clicks(), 1);

  // SetIsOnWithoutNotify moves the toggle without calling its listeners, and the handler is then
  // called by hand. Each switch so plays one click, and the one from opening plus three gives the
  // 4 expected below.
  popup.musicToggle->SetIsOnWithoutNotify(false);
  popup.SetMusic(false);
  popup.soundToggle->SetIsOnWithoutNotify(true);
  popup.SetSound(true);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(SaveSystem::Load("MusicState", -1), 0);
  EXPECT_EQ(SaveSystem::Load("SoundState", -1), 1);
  EXPECT_FALSE(SoundPlayer::MusicEnabled()) << "the music switch mutes the music";
  EXPECT_TRUE(SoundPlayer::SoundEnabled());
  popup.vibrationToggle->SetIsOnWithoutNotify(true);
  popup.SetVibration(true);
  EXPECT_TRUE(Vibration::VibrationEnabled());
  EXPECT_EQ(Clicks(), 4);

  popup.soundToggle->SetIsOnWithoutNotify(false);
  popup.SetSound(false);
  EXPECT_EQ(SaveSystem::Load("SoundState", -1), 0);
  EXPECT_FALSE(SoundPlayer::SoundEnabled()) << "the sound switch mutes the effects";

  // Its background, unlike the flow popups', closes it.
  Screen().CurrentBackgrounds().back()->button->onClick.Invoke();
  Step();
  EXPECT_TRUE(Alive<SettingsPopup>().empty());
}

// The callback passed to OpenPopup stands for the loading that waits for consent. It must not run
// when the terms are merely opened, and it runs inside Accept, before the Step that removes the
// popup.
TEST_F(GamePopupTest, AcceptingTheTermsStoresConsentAndClosesTheConsentPopup) {
  LoadLevels(0, false, true);
  int loads = 0;
  LoaderScreen::Instance()->OpenPopup<LicensePopup>(
      "LicensePopup", {}, [&loads] { ++loads; }, true);
  Step(2);
  LicensePopup& popup = Only<LicensePopup>();
  std::string opened;
  // The opener is global and the lambda refers to a local string, so it is reset right after use
  // and cannot be called once the test has ended.
  engine::Application::set_urlOpener([&opened](const std::string& url) { opened = url; });
  popup.OpenURL();
  engine::Application::set_urlOpener({});
  EXPECT_EQ(opened, "https://example.org/terms");
  EXPECT_EQ(loads, 0);

  popup.Accept();
  EXPECT_EQ(SaveSystem::Load("LicenseAccept", 0), 1);
  EXPECT_EQ(loads, 1) << "the close callback starts the load";
  EXPECT_EQ(Clicks(), 3) << "OpenURL, Accept and its Close";
  Step();
  EXPECT_TRUE(Alive<LicensePopup>().empty());
  EXPECT_TRUE(LoaderScreen::Instance()->CurrentPopups().empty());
}

TEST_F(GamePopupTest, LeavingTheTermsQuitsWithoutConsent) {
  LoadLevels(0, false, true);
  LoaderScreen::Instance()->OpenPopup<LicensePopup>("LicensePopup", {}, {}, true);
  Step(2);
  Only<LicensePopup>().Exit();
  EXPECT_TRUE(engine::Application::isQuitting());
  // The key must be absent altogether, as leaving stores no answer at all.
  EXPECT_FALSE(SaveSystem::HasKey("LicenseAccept"));
}

// Each pause button plays "Click" itself and once more in Close().
class PausePopupTest : public GamePopupTest, public testing::WithParamInterface<const char*> {};

// The count goes from 1 at the start to 3: one click from the button and one from Close. Resume
// raises "Pause" and Home raises "Restart".
TEST_P(PausePopupTest, ButtonsPlayClickThemselvesAndOnClosing) {
  // The parameter is a C string, so it is wrapped in std::string to compare the text and not the
  // addresses.
  const bool resume = std::string(GetParam()) == "Resume";
  LoadLevels();
  Screen().OpenPopup<PausePopup>();
  Step(2);
  EXPECT_EQ(Clicks(), 1) << "the pause popup clicks when it starts";
  PausePopup& popup = Only<PausePopup>();
  resume ? popup.Resume() : popup.Home();
  EXPECT_EQ(Clicks(), 3);
  EXPECT_EQ(Raised(), std::vector<std::string>{resume ? "Pause" : "Restart"});
  Step();
  EXPECT_TRUE(Alive<PausePopup>().empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PausePopupTest, testing::Values("Resume", "Home"));

}  // namespace
}  // namespace flockguard::test
