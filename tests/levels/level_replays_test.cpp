// Every level of the build list as a player meets it, replayed headless from the manifests in
// replays/: a recorded winning play wins the level and its "Next" button loads the next level; a
// play without more than the taps that start play (and close a lesson's prompt) ends as the
// manifest says; and a replay played twice ends in the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/units/unit.h"
#include "game/units/wolf_killer.h"
#include "level_play.h"
#include "replay_manifest.h"
#include "state_hash.h"

namespace flockguard::test {
namespace {

// The scene a win of `scene` leads to: the next one of the build list, the last one repeating.
std::string NextScene(const std::string& scene) {
  const std::vector<std::string> scenes = BuildListScenes();
  const auto found = std::find(scenes.begin(), scenes.end(), scene);
  if (found == scenes.end()) return "(not in the build list)";
  return std::next(found) == scenes.end() ? scene : *std::next(found);
}

// One line per object: its path, who poses it, its active flag and world pose. The physics
// solver (the prebuilt Bullet) poses a dynamic body, and so the world pose of all under it; the
// game's own code poses the rest.
void DumpObject(std::ostream& out, long frame, const std::string& parent, bool underBody,
                const engine::Transform& transform) {
  const engine::GameObject& object = transform.gameObject();
  const std::string path = parent.empty() ? object.name() : parent + "/" + object.name();
  const auto* body = object.GetComponent<engine::Rigidbody>();
  const bool solved = body != nullptr && !body->isKinematic();
  const char* posedBy = solved ? " (solver)" : (underBody ? " (on a solver body)" : "");
  const engine::Vector3 p = transform.position();
  const engine::Quaternion r = transform.rotation();
  const engine::Vector3 s = transform.localScale();
  // Hexadecimal floats: every bit shows.
  char line[512];
  std::snprintf(line, sizeof line,
                "active %d position %a %a %a rotation %a %a %a %a scale %a %a %a",
                object.activeSelf() ? 1 : 0, p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z);
  out << "frame " << frame << " " << path << posedBy << ": " << line << "\n";
  for (const engine::Transform* child : transform.children())
    DumpObject(out, frame, path, solved || underBody, *child);
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

class LevelReplay : public ::testing::TestWithParam<Replay> {
 protected:
  // Plays and returns the scene active at the end, and the state hash of every frame played
  // folded into one: two runs that part at any frame end with different hashes.
  std::pair<std::string, std::uint64_t> Run(LevelPlay& play, const std::string& input, long frames,
                                            const std::function<void()>& eachFrame = {}) {
    play.options.inputScript = (kReplays.parent_path() / input).string();
    std::string scene;
    std::uint64_t hash = 14695981039346656037ull;
    // FG_REPLAY_DUMP=DIR writes every object's pose of every frame to DIR/LevelNN.txt, to find
    // where the runs of two builds part.
    std::ofstream dump;
    if (const char* folder = std::getenv("FG_REPLAY_DUMP"))
      dump.open(std::filesystem::path(folder) / (GetParam().scene + ".txt"));
    EXPECT_EQ(play.Play(GetParam().scene, frames,
                        [&](long played) {
                          if (dump.is_open()) {
                            for (const engine::GameObject* root :
                                 engine::SceneManager::GetActiveScene().GetRootGameObjects())
                              DumpObject(dump, played, "", false, root->transform());
                          }
                          if (eachFrame) eachFrame();
                          const std::uint64_t frameHash = ActiveSceneHash();
                          HashBytes(hash, &frameHash, sizeof frameHash);
                          if (played == frames)
                            scene = engine::SceneManager::GetActiveScene().name();
                        }),
              0);
    return {scene, hash};
  }
};

TEST_P(LevelReplay, TheRecordedPlayWinsAndTheNextLevelLoads) {
  const Replay& replay = GetParam();
  LevelPlay play;
  // Every hunter gone from the level or lying dead is one kill on the level's counter, with no
  // wiring in the level.
  std::set<std::uint64_t> huntersSeen;
  std::uint64_t levelCounter = 0;  // of the play won, not of a load after it
  int huntersDead = 0;
  int kills = -1;
  const auto countKills = [&] {
    if (engine::SceneManager::GetActiveScene().name() != replay.scene) return;
    const WolfKiller* killer = WolfKiller::Instance();
    ASSERT_NE(killer, nullptr) << replay.scene << " has no kill counter";
    if (levelCounter == 0) levelCounter = killer->instanceId();
    if (killer->instanceId() != levelCounter) return;
    int huntersStanding = 0;
    for (const Unit* unit : engine::FindObjectsOfType<Unit>(true)) {
      if (unit->IsPlayerUnit()) continue;
      huntersSeen.insert(unit->instanceId());
      huntersStanding += !unit->IsDestroy();
    }
    huntersDead = static_cast<int>(huntersSeen.size()) - huntersStanding;
    kills = killer->wolfsKills;
  };
  const auto [scene, hash] = Run(play, "replays/" + replay.winInput, replay.winFrames, countKills);
  EXPECT_EQ(kills, huntersDead) << "the kill counter at the win";
  // A plain line of the test's output: scripts/arm64.sh compares it between processors.
  std::cout << "state hash of " << replay.scene << ": " << Hex(hash) << std::endl;
  const std::vector<nlohmann::json> events = play.Events();
  const std::vector<std::string> names = play.EventNames();
  ASSERT_GE(names.size(), 5u) << replay.manifest;
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"publisher.level_start", "analytics.progression:start",
                                      "publisher.level_finished:win",
                                      "analytics.progression:complete", "publisher.level_start"}))
      << replay.manifest;
  EXPECT_EQ(events[0]["arguments"]["levelId"], replay.scene);
  EXPECT_EQ(events[2]["arguments"]["levelId"], replay.scene);
  EXPECT_EQ(scene, NextScene(replay.scene)) << "the win popup's Next loads the next level";
}

TEST_P(LevelReplay, WithoutThePlayerTheLevelEndsAsMeant) {
  const Replay& replay = GetParam();
  LevelPlay play;
  Run(play, "start_and_prompt_taps.json", replay.lossFrames);
  const std::vector<std::string> names = play.EventNames();
  ASSERT_GE(names.size(), 3u) << replay.manifest << ": the level did not end";
  EXPECT_EQ(names[2], "publisher.level_finished:" + replay.withoutInputEnds) << replay.manifest;
}

TEST_P(LevelReplay, TheSameReplayEndsInTheSameState) {
  const Replay& replay = GetParam();
  LevelPlay first;
  LevelPlay second;
  const auto one = Run(first, "replays/" + replay.winInput, replay.winFrames);
  const auto two = Run(second, "replays/" + replay.winInput, replay.winFrames);
  EXPECT_EQ(one.first, two.first);
  EXPECT_EQ(one.second, two.second) << replay.manifest;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(LoadReplays()),
                         [](const ::testing::TestParamInfo<Replay>& level) {
                           return level.param.scene;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelReplay);

}  // namespace
}  // namespace flockguard::test
