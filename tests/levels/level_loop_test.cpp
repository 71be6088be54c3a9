// The game's loop played headless as shipped, from a fresh store: consent in the loading scene,
// the start popup that holds play until the first touch, the result popups and where their
// buttons lead, and a second start that resumes where the player left.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/persistence/save_system.h"
#include "game/popups/game_screen.h"
#include "game/ui/loader_screen.h"
#include "level_play.h"

namespace flockguard::test {
namespace {

using Names = std::vector<std::string>;

// What one frame of a run showed.
struct Frame {
  std::string scene;
  float timeScale = 1;
  Names popups;  // the open popups of the scene's screen, bottom first
  int savedLevel = 0;
};

class LevelLoop : public ::testing::Test {
 protected:
  // Plays and keeps what every frame showed.
  std::vector<Frame> Run(const std::string& scene, long frames, const std::string& script = {}) {
    play.options.inputScript = script.empty() ? "" : FG_LEVEL_SCRIPTS_DIR "/" + script;
    std::vector<Frame> seen;
    EXPECT_EQ(play.Play(scene, frames,
                        [&seen](long) {
                          Frame frame;
                          frame.scene = engine::SceneManager::GetActiveScene().name();
                          frame.timeScale = engine::Time::timeScale();
                          BaseScreen* screen =
                              frame.scene == "Loading"
                                  ? static_cast<BaseScreen*>(LoaderScreen::Instance())
                                  : GameScreen::Instance();
                          if (screen) {
                            for (const auto& popup : screen->CurrentPopups())
                              frame.popups.push_back(PopupName(popup));
                          }
                          frame.savedLevel = SaveSystem::Load("saved_level", 0);
                          seen.push_back(std::move(frame));
                        }),
              0);
    return seen;
  }

  // The first frame (from 1) at or after `from` that matches, or 0.
  template <typename Match>
  static long FirstFrame(const std::vector<Frame>& frames, Match match, long from = 1) {
    for (long i = from; i <= static_cast<long>(frames.size()); ++i) {
      if (match(frames[i - 1])) return i;
    }
    return 0;
  }

  LevelPlay play;
};

TEST_F(LevelLoop, AFreshStartAsksForConsentThenHoldsTheFirstLevelUntilTheFirstTouch) {
  // The script taps "Accept Button" at frame 60 and touches the screen at frame 200.
  const std::vector<Frame> frames = Run("", 260, "loop_consent_then_start.json");
  for (long i = 10; i < 60; ++i) {
    ASSERT_EQ(frames[i - 1].scene, "Loading") << "frame " << i;
    ASSERT_EQ(frames[i - 1].popups, Names{"LicensePopup"}) << "frame " << i;
  }
  const long level = FirstFrame(frames, [](const Frame& f) { return f.scene == "Level01"; });
  ASSERT_GT(level, 60) << "the level loads once the player accepted";
  const long held = FirstFrame(
      frames, [](const Frame& f) { return f.popups == Names{"StartGamePopup"}; }, level);
  ASSERT_GT(held, 0) << "the start popup opens";
  // It holds play from its first frame on.
  for (long i = held + 1; i < 200; ++i)
    ASSERT_EQ(frames[i - 1].timeScale, 0) << "play is held at frame " << i;
  const Frame& after = frames[202 - 1];
  EXPECT_TRUE(after.popups.empty());
  EXPECT_EQ(after.timeScale, 1) << "the first touch starts play";
  // The first lesson opens with the tutorial popup, which holds play while it is open.
  const long lesson = FirstFrame(
      frames, [](const Frame& f) { return f.popups == Names{"TutorialPopup"}; }, 200);
  ASSERT_GT(lesson, 200);
  EXPECT_LT(lesson, 215);
  EXPECT_EQ(frames[lesson - 1].timeScale, 0);
  EXPECT_EQ(play.EventNames(), (Names{"publisher.level_start", "analytics.progression:start"}));
}

TEST_F(LevelLoop, AWinLeadsToTheNextLevelAndTheNextStartResumesThere) {
  // Consent, the tap that starts play, the hand that drops the hunters, and "Next Button".
  const std::vector<Frame> won = Run("", 60 * 30, "loop_win_then_next.json");
  EXPECT_EQ(play.EventNames(),
            (Names{"publisher.level_start", "analytics.progression:start",
                   "publisher.level_finished:win", "analytics.progression:complete",
                   "publisher.level_start", "analytics.progression:start"}));
  const long popup = FirstFrame(won, [](const Frame& f) { return f.popups == Names{"WinPopup"}; });
  ASSERT_GT(popup, 0) << "the win popup opens";
  const long next = FirstFrame(
      won, [](const Frame& f) { return f.scene == "Level02"; }, popup);
  ASSERT_GT(next, popup) << "its next-level button loads level 2";
  EXPECT_EQ(won[next - 1].savedLevel, 2);

  // A second start: the consent is not asked again and the stored level is loaded.
  const std::vector<Frame> resumed = Run("", 120);
  EXPECT_EQ(
      FirstFrame(resumed, [](const Frame& f) { return f.scene == "Loading" && !f.popups.empty(); }),
      0);
  EXPECT_EQ(resumed.back().scene, "Level02");
}

TEST_F(LevelLoop, ALossLeadsToTheLosePopupWhoseRestartReloadsTheLevel) {
  const std::vector<Frame> frames = Run("Level01", 60 * 50, "loop_lose_then_restart.json");
  const long popup =
      FirstFrame(frames, [](const Frame& f) { return f.popups == Names{"LosePopup"}; });
  ASSERT_GT(popup, 0) << "the lose popup opens";
  const long reloaded = FirstFrame(
      frames, [](const Frame& f) { return f.popups == Names{"StartGamePopup"}; }, popup);
  ASSERT_GT(reloaded, popup) << "restart loads the level again, which opens with its start popup";
  EXPECT_EQ(frames[reloaded - 1].scene, "Level01");
  EXPECT_EQ(frames[reloaded - 1].savedLevel, 1);
  EXPECT_EQ(play.EventNames(), (Names{"publisher.level_start", "analytics.progression:start",
                                      "publisher.level_finished:lose", "publisher.level_start",
                                      "analytics.progression:start"}));
}

}  // namespace
}  // namespace flockguard::test
