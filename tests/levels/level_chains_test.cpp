// The trigger-action chains of the shipped levels, played headless: the finish's confetti and
// sound, and the hit pause of a barrel's blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "level_play.h"
#include "replay_manifest.h"
#include "tests/support/game/sound_recorder.h"

namespace flockguard::test {
namespace {

// A winning play as heard, with the game time after each frame.
struct Watched {
  std::map<long, std::vector<std::string>> sounds;
  std::vector<double> timeAfter;  // by frame
  int confettiSeen = 0;           // most confetti effects standing at once

  long FirstFrameOf(const std::string& clip) const {
    for (const auto& [frame, clips] : sounds) {
      for (const std::string& heard : clips)
        if (heard == clip) return frame;
    }
    return -1;
  }
  int CountOf(const std::string& clip) const {
    int count = 0;
    for (const auto& [frame, clips] : sounds) {
      for (const std::string& heard : clips)
        count += heard == clip ? 1 : 0;
    }
    return count;
  }
};

Watched WatchWin(const Replay& replay) {
  LevelPlay play;
  play.options.inputScript = (kReplays / replay.winInput).string();
  Watched watched;
  std::optional<SoundRecorder> recorder;
  play.Play(replay.scene, replay.winFrames, [&](long frame) {
    if (!recorder) recorder.emplace();
    if (std::vector<std::string> made = recorder->NewSounds(); !made.empty())
      watched.sounds[frame] = std::move(made);
    watched.timeAfter.resize(static_cast<std::size_t>(frame) + 1);
    watched.timeAfter[static_cast<std::size_t>(frame)] = engine::Time::time();
    int confetti = 0;
    for (const auto* effect : engine::World::Current().FindObjectsOfType<engine::ParticleSystem>())
      confetti += effect->gameObject().name() == "Finish Confetti(Clone)" ? 1 : 0;
    watched.confettiSeen = std::max(watched.confettiSeen, confetti);
  });
  return watched;
}

class FinishChain : public ::testing::TestWithParam<Replay> {};

TEST_P(FinishChain, TheFirstWalkerHomeSetsOffConfettiAndItsSoundOnce) {
  const Watched watched = WatchWin(GetParam());
  const long popped = watched.FirstFrameOf("confetti");
  ASSERT_GE(popped, 0) << "no confetti at the finish";
  EXPECT_EQ(watched.CountOf("confetti"), 1) << "every walker home set it off";
  EXPECT_EQ(watched.confettiSeen, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishChain, ::testing::ValuesIn(LoadReplays()),
                         [](const ::testing::TestParamInfo<Replay>& replay) {
                           return replay.param.scene;
                         });

// Level06's winning play sets off its three barrels at once, and later more: a pause of five
// frames each time, never longer for barrels that go together.
TEST(BlastChain, ABarrelsBlastStandsTheGameStillForFiveFramesInLevel06) {
  Replay level06;
  for (const Replay& replay : LoadReplays()) {
    if (replay.scene == "Level06") level06 = replay;
  }
  ASSERT_EQ(level06.scene, "Level06");
  const Watched watched = WatchWin(level06);
  const long blast = watched.FirstFrameOf("blast");
  ASSERT_GE(blast, 1) << "no barrel went off";
  EXPECT_GE(watched.CountOf("blast"), 3);
  const auto at = [&watched](long frame) {
    return watched.timeAfter.at(static_cast<std::size_t>(frame));
  };
  // The blast's effect plays its sound and fires the pause as it starts: time stands from the
  // next frame on.
  long still = 0;
  for (long frame = blast + 1; frame < blast + 12 && at(frame) == at(frame - 1); ++frame)
    ++still;
  EXPECT_EQ(still, 5);
}

}  // namespace
}  // namespace flockguard::test
