// What a won level leaves in the player's store, played as shipped: Level01 won by its replay
// pays its coins once, and a kill -9 at any moment from the win to "Next" leaves either the
// store of before the win or the whole win, never a part of it nor the coins twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene_manager.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "game/analytics/variable_tracker.h"
#include "level_play.h"
#include "replay_manifest.h"
#include "tests/support/engine/store_faults.h"

namespace flockguard::test {
namespace {

// What the store holds of the win, read from its file as the next start would.
// The shipped table of what each level's win pays, by scene.
std::map<std::string, int> ShippedRewards() {
  const nlohmann::json table = nlohmann::json::parse(
      std::ifstream(FG_CONTENT_DIR "/Resources/Configs/WinRewardsConfig.json"));
  std::map<std::string, int> rewards;
  for (const nlohmann::json& level : table["Levels"])
    rewards[level["Scene"].get<std::string>()] = level["Count"].get<int>();
  return rewards;
}

const int kLevel01Reward = ShippedRewards().at("Level01");

struct Stored {
  int coins = 0;
  std::string winsCount;           // as text; empty when never written
  std::optional<int> levelPassed;  // the tracked variable's current value
  int stars = 0;                   // the level's best
  int savedLevel = 0;

  bool Won() const { return levelPassed.has_value(); }
  // Either nothing of the win, or all of it, paid once.
  void ExpectBeforeOrWholeWin() const {
    if (Won()) {
      EXPECT_EQ(coins, kLevel01Reward);
      EXPECT_EQ(winsCount, "1");
      EXPECT_EQ(levelPassed, 1);
      EXPECT_EQ(stars, 3);
    } else {
      EXPECT_EQ(coins, 0);
      EXPECT_EQ(winsCount, "");
      EXPECT_EQ(stars, 0);
    }
  }
};

Stored ReadStored(const std::filesystem::path& file) {
  const auto store = engine::PreferenceStore::Open(file);
  Stored stored;
  stored.coins = static_cast<int>(store->GetInt("Currency.Coins", 0));
  stored.winsCount = store->GetString("WinsCount");
  const std::string record = store->GetString("Analytics.Level Passed");
  if (!record.empty()) stored.levelPassed = nlohmann::json::parse(record)["CurrentIntValue"];
  stored.stars = static_cast<int>(store->GetInt("level_stars_Level01", 0));
  stored.savedLevel = static_cast<int>(store->GetInt("saved_level", 0));
  return stored;
}

// The moments of Level01's winning play, from a run watched frame by frame.
struct Moments {
  long win = 0;   // the first frame after which the win is stored
  long next = 0;  // the first frame after which "Next" has stored the next level
  long frames = 0;
  std::vector<int> coinTotals;  // each total the store held, in order
};

class WinPays : public ::testing::Test {
 protected:
  WinPays() {
    const std::vector<Replay> replays = LoadReplays();
    for (const Replay& replay : replays) {
      if (replay.scene == "Level01") level01 = replay;
    }
    play.options.inputScript = (kReplays / level01.winInput).string();
  }

  // A player who has accepted the terms and never won; nothing of an earlier play is left.
  void FreshStore() {
    const std::filesystem::path prefs = play.options.prefs;
    for (const auto& entry : std::filesystem::directory_iterator(prefs.parent_path())) {
      if (entry.path().filename().string().rfind(prefs.filename().string(), 0) == 0)
        std::filesystem::remove(entry.path());
    }
    ASSERT_TRUE(engine::PreferenceStore::Open(prefs)->SetInt("LicenseAccept", 1));
    // The tracker keeps what it read for the run; each play here is a run of its own.
    VariableTracker::datas.clear();
  }

  Moments Watch() {
    FreshStore();
    Moments moments;
    moments.frames = level01.winFrames;
    EXPECT_EQ(play.Play("Level01", level01.winFrames,
                        [&](long frame) {
                          const engine::PreferenceStore& store = *engine::Preferences::Current();
                          if (moments.win == 0 && store.HasKey("Analytics.Level Passed"))
                            moments.win = frame;
                          if (moments.next == 0 && store.GetInt("saved_level", 0) == 2)
                            moments.next = frame;
                          const int coins = static_cast<int>(store.GetInt("Currency.Coins", 0));
                          if (moments.coinTotals.empty() || moments.coinTotals.back() != coins)
                            moments.coinTotals.push_back(coins);
                        }),
              0);
    return moments;
  }

  // Plays Level01's winning play in a process of its own that is killed once `frame` is played,
  // or, with `fileStep`, right before that file step of the store from the end of `frame` on.
  // True when it was killed; false when it played on to frame `until`.
  bool PlayKilled(long frame, std::optional<int> fileStep, long until) {
    FreshStore();
    const pid_t child = fork();
    if (child == 0) {
      std::optional<engine::StoreFaults> faults;
      play.Play("Level01", until, [&](long played) {
        // Ended here, before the run's end writes anything more.
        if (played == until) _exit(0);
        if (played != frame) return;
        if (!fileStep) kill(getpid(), SIGKILL);
        faults.emplace();
        faults->Inject(*fileStep, engine::StoreFaults::Then::Exit);
      });
      _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (!fileStep) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
      return true;
    }
    EXPECT_TRUE(WIFEXITED(status)) << status;
    return WEXITSTATUS(status) == engine::StoreFaults::kKilledAtStep;
  }

  Replay level01;
  LevelPlay play;
};

TEST_F(WinPays, Level01WonByItsReplayPaysItsRewardOnce) {
  const Moments moments = Watch();
  ASSERT_GT(moments.win, 0) << "the replay wins";
  ASSERT_GT(moments.next, moments.win) << "and taps \"Next\"";
  EXPECT_EQ(moments.coinTotals, (std::vector<int>{0, kLevel01Reward}));
  const Stored stored = ReadStored(play.options.prefs);
  ASSERT_TRUE(stored.Won());
  stored.ExpectBeforeOrWholeWin();
  EXPECT_EQ(stored.savedLevel, 2);
}

TEST_F(WinPays, AKillAtAnyFrameFromTheWinToNextLeavesTheStoreOfBeforeOrTheWholeWin) {
  const Moments moments = Watch();
  ASSERT_GT(moments.next, moments.win);
  // Every frame around the win and around "Next", and the frames between at a stride.
  std::set<long> frames;
  for (long frame = moments.win - 2; frame <= moments.win + 2; ++frame)
    frames.insert(frame);
  for (long frame = moments.win; frame < moments.next; frame += 45)
    frames.insert(frame);
  for (long frame = moments.next - 2; frame <= moments.next + 2; ++frame)
    frames.insert(frame);
  for (const long frame : frames) {
    SCOPED_TRACE("killed after frame " + std::to_string(frame));
    ASSERT_TRUE(PlayKilled(frame, std::nullopt, moments.frames));
    const Stored stored = ReadStored(play.options.prefs);
    EXPECT_EQ(stored.Won(), frame >= moments.win);
    stored.ExpectBeforeOrWholeWin();
    EXPECT_EQ(stored.savedLevel, frame >= moments.next ? 2 : 0);
  }
}

TEST_F(WinPays, AKillDuringTheWinsWriteLeavesAllOfTheWinOrNone) {
  const Moments moments = Watch();
  ASSERT_GT(moments.win, 0);
  int step = 0;
  for (;; ++step) {
    SCOPED_TRACE("killed before file step " + std::to_string(step) + " of the win's frame");
    if (!PlayKilled(moments.win - 1, step, moments.win + 1)) break;
    ReadStored(play.options.prefs).ExpectBeforeOrWholeWin();
  }
  EXPECT_GT(step, 0) << "the win's frame writes the win";
  EXPECT_TRUE(ReadStored(play.options.prefs).Won()) << "once its write is done";
}

TEST(WinRewards, EveryLevelOfTheBuildListPaysForItsWin) {
  const std::map<std::string, int> rewards = ShippedRewards();
  const std::vector<std::string> scenes = BuildListScenes();
  for (auto scene = scenes.begin() + 1; scene != scenes.end(); ++scene) {
    const auto reward = rewards.find(*scene);
    ASSERT_NE(reward, rewards.end()) << *scene << " has no reward in WinRewardsConfig";
    EXPECT_GT(reward->second, 0) << *scene;
  }
  EXPECT_EQ(rewards.size(), scenes.size() - 1) << "the table names only levels of the build list";
}

}  // namespace
}  // namespace flockguard::test
