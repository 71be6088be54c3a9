// Play as it stands under the popups over it in the shipped levels: the pause button of every
// level, settings opened while a level is being lost, the stars a win shows and keeps (and the
// set completed by the last level), and the consent popup that takes no more clicks once
// accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "game/popups/game_screen.h"
#include "game/popups/win_popup.h"
#include "game/session/level_stars.h"
#include "game/session/session.h"
#include "level_play.h"
#include "replay_manifest.h"

namespace flockguard::test::level_flow_test {
namespace {

using Names = std::vector<std::string>;

// What one frame of a level showed.
struct Frame {
  std::string scene;
  double gameTime = 0;
  float timeScale = 1;
  Names popups;  // bottom first
};

Names OpenPopups() {
  Names names;
  if (GameScreen* screen = GameScreen::Instance()) {
    for (const auto& popup : screen->CurrentPopups())
      names.push_back(PopupName(popup));
  }
  return names;
}

bool Shows(const Frame& frame, const std::string& popup) {
  return std::find(frame.popups.begin(), frame.popups.end(), popup) != frame.popups.end();
}

std::vector<Frame> PlayFrames(LevelPlay& play, const std::string& scene, long frames,
                              const std::string& script) {
  play.options.inputScript = FG_LEVEL_SCRIPTS_DIR "/" + script;
  std::vector<Frame> seen;
  EXPECT_EQ(
      play.Play(scene, frames,
                [&seen](long) {
                  seen.push_back({engine::SceneManager::GetActiveScene().name(),
                                  engine::Time::time(), engine::Time::timeScale(), OpenPopups()});
                }),
      0);
  return seen;
}

// The frames (from 0) during which `popup` was open: [first, last].
std::optional<std::pair<std::size_t, std::size_t>> OpenSpan(const std::vector<Frame>& frames,
                                                            const std::string& popup) {
  const auto first =
      std::find_if(frames.begin(), frames.end(), [&](const Frame& f) { return Shows(f, popup); });
  if (first == frames.end()) return std::nullopt;
  auto last = first;
  while (std::next(last) != frames.end() && Shows(*std::next(last), popup))
    ++last;
  return std::make_pair(static_cast<std::size_t>(first - frames.begin()),
                        static_cast<std::size_t>(last - frames.begin()));
}

class EveryLevel : public ::testing::TestWithParam<Replay> {};

TEST_P(EveryLevel, ItsPauseButtonStopsGameTimeUntilResumeGivesItBack) {
  LevelPlay play;
  // Taps the start (and a lesson's prompt) away, clicks "Pause Button" at frame 90 and
  // "Resume Button" at frame 210.
  const std::vector<Frame> frames =
      PlayFrames(play, GetParam().scene, 260, "pause_from_level.json");
  const auto open = OpenSpan(frames, "PausePopup");
  ASSERT_TRUE(open) << GetParam().scene << ": the pause button opened nothing";
  const auto [first, last] = *open;
  EXPECT_GT(last, first + 100) << "it stays until Resume";
  for (std::size_t i = first; i <= last; ++i) {
    ASSERT_EQ(frames[i].timeScale, 0.f) << "frame " << i + 1;
    ASSERT_EQ(frames[i].gameTime, frames[first].gameTime) << "frame " << i + 1;
  }
  EXPECT_GT(frames.back().gameTime, frames[last].gameTime) << "play runs again after Resume";
  EXPECT_EQ(frames.back().scene, GetParam().scene);
}

// What the win popup showed once it had started.
struct WinShown {
  int stars = -1;  // the session's
  int lit = -1;
  int stored = -1;
  bool setComplete = false;
};

WinShown PlayToTheWin(const std::string& scene, const std::filesystem::path& script, long frames) {
  LevelPlay play;
  play.options.inputScript = script.string();
  WinShown shown;
  int framesShown = 0;
  EXPECT_EQ(play.Play(scene, frames,
                      [&](long) {
                        if (shown.stars >= 0 || Session::Instance() == nullptr) return;
                        const auto popups = engine::FindObjectsOfType<WinPopup>();
                        // Read once it started: made in one frame, it shows from the next.
                        if (popups.empty() || ++framesShown < 2) return;
                        const WinPopup& popup = *popups.front();
                        shown.stars = Session::Instance()->Stars();
                        shown.stored = LevelStars::Best(scene);
                        shown.lit = static_cast<int>(std::count_if(
                            popup.stars.begin(), popup.stars.end(), [&](const auto& star) {
                              return star && star->color != popup.missedStarColor;
                            }));
                        shown.setComplete = popup.setComplete && popup.setComplete->activeSelf();
                      }),
            0);
  return shown;
}

// And the last level's win says that the set is complete, before it comes round again.
TEST_P(EveryLevel, TheWinShowsTheStarsItStores) {
  const Replay& replay = GetParam();
  const WinShown win = PlayToTheWin(replay.scene, kReplays / replay.winInput, replay.winFrames);
  ASSERT_GE(win.stars, 1) << replay.scene << ": no win popup";
  EXPECT_LE(win.stars, LevelStars::kMaxStars);
  EXPECT_EQ(win.lit, win.stars) << replay.scene;
  EXPECT_EQ(win.stored, win.stars) << replay.scene << ": a first win is the best so far";
  EXPECT_EQ(win.setComplete, replay.scene == BuildListScenes().back()) << replay.scene;
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(LoadReplays()),
                         [](const ::testing::TestParamInfo<Replay>& level) {
                           return level.param.scene;
                         });

TEST(LevelFlow, SettingsOpenedWhileLevel05IsBeingLostHoldItUntilTheyClose) {
  LevelPlay play;
  // Without help the hunters reach Level05's walkers at about frame 470 and the level is lost
  // about a hundred frames later; the settings open at frame 480 and close at frame 1380.
  const std::vector<Frame> frames =
      PlayFrames(play, "Level05", 2400, "settings_while_level05_is_lost.json");
  const auto open = OpenSpan(frames, "SettingsPopup");
  ASSERT_TRUE(open) << "the settings opened";
  const auto [first, last] = *open;
  ASSERT_GT(last, first + 800);
  for (std::size_t i = first; i <= last; ++i) {
    ASSERT_EQ(frames[i].gameTime, frames[first].gameTime) << "frame " << i + 1;
    ASSERT_FALSE(Shows(frames[i], "LosePopup"))
        << "a lose popup under the settings, frame " << i + 1;
  }
  const auto lost = OpenSpan(frames, "LosePopup");
  ASSERT_TRUE(lost) << "the level is still lost once play runs again";
  EXPECT_GT(lost->first, last);
}

TEST(LevelFlow, AWinThatSavesOneWalkerOfEightShowsOneStar) {
  // Level09's winning play without its two picks of the third ability.
  const WinShown win =
      PlayToTheWin("Level09", FG_LEVEL_SCRIPTS_DIR "/level09_one_walker_saved.json", 1960);
  EXPECT_EQ(win.stars, 1);
  EXPECT_EQ(win.lit, 1) << "the second and third star are shown missed";
  EXPECT_EQ(win.stored, 1);
}

TEST(LevelFlow, TheConsentPopupTakesNoMoreClicksOnceAccepted) {
  LevelPlay play;
  // "Accept Button" at frame 60, "Exit Button" three frames later, while the popup fades out.
  const std::vector<Frame> frames = PlayFrames(play, "", 200, "consent_accept_then_exit.json");
  EXPECT_FALSE(engine::Application::isQuitting());
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.back().scene, "Level01") << "the accepted terms lead to the first level";
}

}  // namespace
}  // namespace flockguard::test::level_flow_test
