// The phone's lifecycle played headless: a background step stops play and writes every value
// still waiting, so a kill -9 there loses nothing; a foreground step resumes play where it stood.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/preference_store.h"
#include "game/analytics/variable_tracker.h"
#include "level_play.h"
#include "replay_manifest.h"
#include "state_hash.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard::test {
namespace {

constexpr long kAway = 400;  // mid-level: the walkers are on their way

class AppLifecycleTest : public ::testing::Test {
 protected:
  AppLifecycleTest() {
    for (const Replay& replay : LoadReplays())
      if (replay.scene == "Level01") level01 = replay;
  }

  // Level01's winning play with the app sent away at frame `away` for `frames` frames (none:
  // not sent away): every later step comes that much later.
  std::string Script(std::optional<long> away, long frames, const std::string& name) {
    nlohmann::json script;
    std::ifstream(kReplays / level01.winInput) >> script;
    nlohmann::json steps = nlohmann::json::array();
    for (nlohmann::json step : script["steps"]) {
      if (away && step["frame"].get<long>() >= *away)
        step["frame"] = step["frame"].get<long>() + frames;
      steps.push_back(step);
    }
    if (away) {
      steps.push_back({{"frame", *away}, {"app", "background"}});
      if (frames > 0) steps.push_back({{"frame", *away + frames}, {"app", "foreground"}});
    }
    const auto file = folder.path() / name;
    std::ofstream(file) << nlohmann::json{{"steps", steps}}.dump();
    return file.string();
  }

  struct Frame {
    std::uint64_t hash;
    double gameTime;
  };
  std::vector<Frame> Frames(const std::string& script, long frames) {
    LevelPlay play;
    play.options.inputScript = script;
    std::vector<Frame> seen;
    EXPECT_EQ(play.Play("Level01", frames,
                        [&](long) {
                          seen.push_back({ActiveSceneHash(), engine::Time::time()});
                        }),
              0);
    return seen;
  }

  Replay level01;
  engine::ScratchDir folder;
};

TEST_F(AppLifecycleTest, ForegroundResumesPlayAtTheStateItLeft) {
  constexpr long kFrames = 90;
  const std::vector<Frame> plain = Frames(Script(std::nullopt, 0, "plain.json"), level01.winFrames);
  const std::vector<Frame> away =
      Frames(Script(kAway, kFrames, "away.json"), level01.winFrames + kFrames);
  ASSERT_EQ(away.size(), plain.size() + kFrames);
  for (long i = 0; i < kAway; ++i)
    ASSERT_EQ(away[i].hash, plain[i].hash) << "before the background step, frame " << i;
  for (long i = kAway; i < kAway + kFrames; ++i)
    ASSERT_EQ(away[i].gameTime, plain[kAway - 1].gameTime) << "game time ran in the background";
  for (long i = kAway; i < static_cast<long>(plain.size()); ++i)
    ASSERT_EQ(away[i + kFrames].hash, plain[i].hash) << "resumed, frame " << i;
}

TEST_F(AppLifecycleTest, AKillInTheBackgroundLosesNoValueThatWasWaiting) {
  struct Case {
    const char* what;
    bool sentAway;
    bool levelPassedKept;
  };
  // The win's "Level Passed" waits in memory while the tracker does not save every change; the
  // kill comes in the next level.
  const Case cases[] = {{"sent to the background first", true, true},
                        {"killed without the background", false, false}};
  const long win = level01.winFrames - 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelPlay play;
    play.EditContent("Resources/Configs/AnalyticsConfig.json",
                     [](nlohmann::json& config) { config["_isAutoSave"] = false; });
    play.options.inputScript =
        Script(c.sentAway ? std::optional<long>(win) : std::nullopt, 0, "kill.json");
    // A run of its own: nothing the tracker read or cached in an earlier play of this process.
    VariableTracker::Reset();
    const pid_t child = fork();
    if (child == 0) {
      play.Play("Level01", win + 10, [&](long played) {
        if (played == win + 5) kill(getpid(), SIGKILL);
      });
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const auto store = engine::PreferenceStore::Open(play.options.prefs);
    EXPECT_EQ(store->HasKey("Analytics.Level Passed"), c.levelPassedKept);
    EXPECT_EQ(store->GetInt("saved_level", 0), 2) << "the kill came after \"Next\"";
  }
}

}  // namespace
}  // namespace flockguard::test
