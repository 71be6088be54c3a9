// The first level played as shipped, headless, after the taps that start play and close the
// lesson's prompt: without more input
// the hunters cross the bridge and catch the walkers; without the bridge they fall and the walkers
// reach the finish; with the hand the player drops them into the abyss before they arrive.
#include <gtest/gtest.h>

#include "level_play.h"

namespace flockguard::test {
namespace {

using Names = std::vector<std::string>;

constexpr long kFrames = 60 * 45;

TEST(TestLevel, WithoutInputTheHuntersReachTheWalkersAndTheLevelIsLost) {
  LevelPlay play;
  play.options.inputScript = FG_LEVEL_SCRIPTS_DIR "/start_and_prompt_taps.json";
  ASSERT_EQ(play.Play("Level01", kFrames), 0);
  EXPECT_EQ(play.EventNames(), (Names{"publisher.level_start", "analytics.progression:start",
                                      "publisher.level_finished:lose"}));
  for (const auto& event : play.Events()) {
    const auto& arguments = event["arguments"];
    EXPECT_EQ(arguments.contains("levelId") ? arguments["levelId"] : arguments["progression01"],
              "Level01");
  }
}

TEST(TestLevel, WhenNoHunterCanReachTheWalkersTheyFinishAndTheLevelIsWon) {
  LevelPlay play;
  play.EditContent("scenes/Level01.json",
                   [](nlohmann::json& scene) { ObjectNamed(scene, "Bridge")["active"] = false; });
  play.options.inputScript = FG_LEVEL_SCRIPTS_DIR "/start_and_prompt_taps.json";
  ASSERT_EQ(play.Play("Level01", kFrames), 0);
  EXPECT_EQ(play.EventNames(),
            (Names{"publisher.level_start", "analytics.progression:start",
                   "publisher.level_finished:win", "analytics.progression:complete"}));
  EXPECT_EQ(play.Events()[2]["arguments"]["levelId"], "Level01");
}

TEST(TestLevel, TheHandDropsTheHuntersIntoTheAbyssAndTheLevelIsWon) {
  LevelPlay play;
  play.options.inputScript = FG_LEVEL_SCRIPTS_DIR "/level01_hand_drops_hunters.json";
  ASSERT_EQ(play.Play("Level01", kFrames), 0);
  EXPECT_EQ(play.EventNames(),
            (Names{"publisher.level_start", "analytics.progression:start",
                   "publisher.level_finished:win", "analytics.progression:complete"}));
}

}  // namespace
}  // namespace flockguard::test
