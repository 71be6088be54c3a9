// The coins as a player sees them, played as shipped: the level's counter and the start popup's
// show the stored total on every frame, the win popup shows "+N" and rolls the total up from
// where it stood, and the next start shows the new total.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/analytics/variable_tracker.h"
#include "level_play.h"
#include "replay_manifest.h"

namespace flockguard::test::coin_counters_test {
namespace {

std::optional<std::string> TextOf(const engine::GameObject* object) {
  if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
  const auto* text = object->GetComponent<engine::Text>();
  return text ? std::optional(text->text) : std::nullopt;
}

// What one frame showed of the coins, and what the store held.
struct Frame {
  std::string scene;
  int stored = 0;
  std::optional<std::string> level;      // the level's own counter
  std::optional<std::string> start;      // the start popup's
  std::optional<std::string> winTotal;   // the win popup's total
  std::optional<std::string> winReward;  // the win popup's "+N"
};

std::vector<Frame> Watch(LevelPlay& play, const std::string& scene, long frames) {
  VariableTracker::datas.clear();  // each play is a run of its own
  std::vector<Frame> seen;
  EXPECT_EQ(
      play.Play(scene, frames,
                [&seen](long) {
                  Frame frame;
                  frame.scene = engine::SceneManager::GetActiveScene().name();
                  frame.stored =
                      static_cast<int>(engine::Preferences::Current()->GetInt("Currency.Coins", 0));
                  frame.level =
                      TextOf(engine::World::Current().Find("Canvas/Coin Counter/Coins Count"));
                  frame.start = PopupText("StartGamePopup", "Coin Counter/Coins Count");
                  frame.winTotal = PopupText("WinPopup", "Coin Counter/Coins Count");
                  frame.winReward = PopupText("WinPopup", "Content/Panel/Coins/Coins Count");
                  seen.push_back(std::move(frame));
                }),
      0);
  return seen;
}

class CoinCounters : public ::testing::Test {
 protected:
  // A player who has accepted the terms and holds coins from earlier wins.
  CoinCounters() {
    const auto store = engine::PreferenceStore::Open(play.options.prefs);
    EXPECT_TRUE(store->SetInt("LicenseAccept", 1));
    EXPECT_TRUE(store->SetInt("Currency.Coins", kHeld));
  }

  static constexpr int kHeld = 100;

  // Every frame from the second of each level scene on shows the stored total on the level's
  // counter, and on the start popup's while it is open (from its second frame on).
  static void ExpectTheStoredTotalShown(const std::vector<Frame>& frames) {
    for (std::size_t i = 1; i < frames.size(); ++i) {
      const Frame& frame = frames[i];
      if (frame.scene == "Loading" || frames[i - 1].scene != frame.scene) continue;
      SCOPED_TRACE(frame.scene + ", frame " + std::to_string(i + 1));
      const std::string total = std::to_string(frame.stored);
      ASSERT_EQ(frame.level, total);
      if (frame.start && frames[i - 1].start) {
        ASSERT_EQ(frame.start, total);
      }
    }
  }

  LevelPlay play;
};

TEST_F(CoinCounters, TheWinShowsPlusNRollsTheTotalUpAndTheNextStartShowsIt) {
  const std::vector<Replay> replays = LoadReplays();
  const auto level01 = std::find_if(replays.begin(), replays.end(),
                                    [](const Replay& r) { return r.scene == "Level01"; });
  ASSERT_NE(level01, replays.end());
  play.options.inputScript = (kReplays / level01->winInput).string();
  const std::vector<Frame> won = Watch(play, "Level01", level01->winFrames);
  ExpectTheStoredTotalShown(won);
  ASSERT_EQ(won.back().scene, "Level02");
  const int total = won.back().stored;
  const int reward = total - kHeld;
  ASSERT_GT(reward, 0);

  std::vector<int> rolled;  // the win popup's total, frame by frame
  int rewardShown = 0;      // frames on which its panel showed the reward
  for (const Frame& frame : won) {
    if (frame.winReward) {
      EXPECT_EQ(frame.winReward, "+" + std::to_string(reward));
      ++rewardShown;
    }
    if (frame.winTotal) rolled.push_back(std::stoi(*frame.winTotal));
  }
  EXPECT_GT(rewardShown, 0);
  ASSERT_GE(rolled.size(), 2u) << "the win popup is open for some frames";
  // It starts from the total before the win (and may have taken its first step).
  EXPECT_GE(rolled.front(), kHeld);
  EXPECT_LE(rolled.front(), kHeld + 1);
  EXPECT_EQ(rolled.back(), total) << "and reaches the new one before \"Next\"";
  for (std::size_t i = 1; i < rolled.size(); ++i) {
    EXPECT_GE(rolled[i], rolled[i - 1]) << "frame " << i;
    EXPECT_LE(rolled[i] - rolled[i - 1], 1) << "it rolls, by one a frame";
  }

  // The next start: the loading scene resumes at Level02, whose start popup shows the total.
  play.options.inputScript.clear();
  const std::vector<Frame> resumed = Watch(play, "", 120);
  ExpectTheStoredTotalShown(resumed);
  EXPECT_EQ(resumed.back().scene, "Level02");
  EXPECT_EQ(resumed.back().stored, total);
  EXPECT_EQ(resumed.back().start, std::to_string(total));
}

}  // namespace
}  // namespace flockguard::test::coin_counters_test
