// The whole game in one headless run from a fresh store: consent, then every level won with its
// recorded play, each "Next" loading the next level, and the last level coming round again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/input_script_player.h"
#include "engine/platform/application.h"
#include "level_play.h"
#include "replay_manifest.h"

namespace flockguard::test {
namespace {

const std::filesystem::path kScripts = FG_LEVEL_SCRIPTS_DIR;

// Scene name → its winning play.
std::map<std::string, std::filesystem::path> WinningPlays() {
  std::map<std::string, std::filesystem::path> plays;
  for (const Replay& replay : LoadReplays())
    plays[replay.scene] = kReplays / replay.winInput;
  return plays;
}

TEST(Playthrough, FromAFreshStartEveryLevelIsWonInTurnAndTheLastOneComesRoundAgain) {
  std::vector<std::string> levels = BuildListScenes();
  levels.erase(levels.begin());  // the loading scene
  const auto plays = WinningPlays();
  for (const std::string& level : levels)
    ASSERT_TRUE(plays.contains(level)) << level << " has no recorded winning play";

  LevelPlay play;
  play.options.inputScript = kScripts / "consent.json";
  // Each level's play starts the frame after the level became active, with the random stream
  // reset to the run's seed, as when the game is started in that level: the plays were recorded
  // so.
  std::optional<engine::InputScriptPlayer> levelPlay;
  std::vector<std::string> visited;
  // A level loaded again is a new scene object, made while the old one still exists.
  const engine::Scene* lastScene = nullptr;
  const long frames = 60L * 60 * static_cast<long>(levels.size() + 1);
  ASSERT_EQ(play.Play("", frames,
                      [&](long played) {
                        const engine::Scene& active = engine::SceneManager::GetActiveScene();
                        const std::string& scene = active.name();
                        if (played == frames) {
                          levelPlay.reset();
                          return;
                        }
                        if (&active == lastScene) return;
                        lastScene = &active;
                        if (!plays.contains(scene)) return;
                        visited.push_back(scene);
                        levelPlay.reset();
                        if (visited.size() > levels.size()) {
                          // The last level came round again: the game is through.
                          engine::Application::Quit();
                          return;
                        }
                        engine::World::Current().random().InitState(play.options.seed);
                        levelPlay.emplace(engine::World::Current(),
                                          *engine::InputScript::LoadFile(plays.at(scene)).script);
                      }),
            0);
  std::vector<std::string> expected = levels;
  expected.push_back(levels.back());
  std::string events;
  for (const std::string& event : play.EventNames())
    events += event + " ";
  ASSERT_GE(visited.size(), expected.size()) << "the playthrough stopped early; events: " << events;
  visited.resize(expected.size());
  EXPECT_EQ(visited, expected);
  int wins = 0;
  for (const std::string& event : play.EventNames())
    wins += event == "publisher.level_finished:win";
  EXPECT_GE(wins, static_cast<int>(levels.size()));
}

}  // namespace
}  // namespace flockguard::test
