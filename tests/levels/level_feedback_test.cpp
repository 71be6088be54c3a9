// What the shipped levels let a player see, hear and feel, played headless: deaths that play out
// before the lose popup, the sounds asked for and the vibrations that go with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/audio/recording_vibration_backend.h"
#include "game/audio/vibration_config.h"
#include "game/popups/lose_popup.h"
#include "game/units/unit.h"
#include "level_play.h"
#include "replay_manifest.h"
#include "tests/support/game/sound_recorder.h"

namespace flockguard::test {
namespace {

// Returns a copy, since the list from LoadReplays lives only as long as the loop. An unknown scene
// throws instead of giving an empty replay.
Replay ReplayOf(const std::string& scene) {
  for (const Replay& replay : LoadReplays()) {
    if (replay.scene == scene) return replay;
  }
  throw std::runtime_error("no replay manifest for " + scene);
}

bool LoseShown() {
  return !engine::World::Current().FindObjectsOfType<LosePopup>().empty();
}

// How one walker's end was seen.
struct WalkerSeen {
  // Stays -1 for a walker that no frame saw dead, which the test takes as a failure.
  long diedAt = -1;     // first frame seen dead
  int dyingFrames = 0;  // frames seen playing its death
  bool goneBeforeLoss = false;
};

TEST(LevelFeedback, ALossInLevel05ShowsEveryCaughtWalkersDeathBeforeThePopup) {
  const Replay replay = ReplayOf("Level05");
  LevelPlay play;
  play.options.inputScript = (kReplays.parent_path() / "start_tap.json").string();
  // The raw pointer serves only as a key once a walker may be gone; the Ref beside it tells
  // whether the unit still exists.
  std::map<const Unit*, engine::Ref<Unit>> walkers;
  std::map<const Unit*, WalkerSeen> seen;
  long lossAt = -1;
  std::string lossText;
  play.Play(replay.scene, replay.lossFrames, [&](long frame) {
    // The record is frozen at the first frame with the popup, so nothing that happens under it can
    // change the result.
    if (lossAt >= 0) return;
    for (Unit* unit : engine::World::Current().FindObjectsOfType<Unit>()) {
      if (!unit->IsPlayerUnit()) continue;
      // Does nothing for a walker already in the map, so calling it every frame is harmless.
      walkers.emplace(unit, unit);
      WalkerSeen& walker = seen[unit];
      if (!unit->IsDestroy()) continue;
      if (walker.diedAt < 0) walker.diedAt = frame;
      auto* animator = unit->GetComponent<engine::Animator>();
      // Counts only frames in which layer 0 is in the Death state; a dead walker in another state
      // adds nothing.
      if (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName("Death"))
        ++walker.dyingFrames;
    }
    // Checked after the walkers, so the frame that brings the popup still counts towards their
    // deaths.
    if (!LoseShown()) return;
    lossAt = frame;
    // An empty Ref means the unit was destroyed by the time the popup showed. A body still lying
    // there leaves this false.
    for (auto& [unit, walker] : seen)
      walker.goneBeforeLoss = !walkers.at(unit);
    const LosePopup* popup = engine::World::Current().FindObjectsOfType<LosePopup>().front();
    if (popup->reasonText) lossText = popup->reasonText->text;
  });

  ASSERT_GE(lossAt, 0) << "the level was not lost";
  ASSERT_FALSE(seen.empty());
  for (const auto& [unit, walker] : seen) {
    SCOPED_TRACE("the walker that died at frame " + std::to_string(walker.diedAt));
    EXPECT_GE(walker.diedAt, 0) << "a walker still stands under the popup";
    // The fall alone takes 21 frames; the body then shrinks away.
    EXPECT_GE(walker.dyingFrames, 40);
    EXPECT_TRUE(walker.goneBeforeLoss) << "its death had not played out";
  }
  EXPECT_EQ(lossText, "The hunters caught\nyour flock!");
}

// A play as heard and felt: the clips of the sounds asked for, and the vibrations, by frame.
struct Heard {
  // Both maps hold an entry only for frames where something happened, which lets the vibrations be
  // compared as a whole map later.
  std::map<long, std::vector<std::string>> sounds;
  std::map<long, int> peeks;

  bool Has(const std::string& clip) const {
    return std::any_of(sounds.begin(), sounds.end(), [&clip](const auto& frame) {
      return std::find(frame.second.begin(), frame.second.end(), clip) != frame.second.end();
    });
  }
};

// The input path is relative to the folder above the replays, so it can name either a recorded win
// or the plain starting tap.
Heard PlayAndListen(const std::string& scene, const std::string& input, long frames) {
  LevelPlay play;
  play.EditContent("Resources/Configs/VibrationConfig.json", [](nlohmann::json& config) {
    // Replaces the whole config, so no shipped setting is left beside the recording backend.
    config = {{"$type", "VibrationConfig"},
              {"Vibration", {{"$type", "RecordingVibrationBackend"}}}};
  });
  play.options.inputScript = (kReplays.parent_path() / input).string();
  Heard heard;
  std::optional<SoundRecorder> recorder;
  int peeks = 0;
  play.Play(scene, frames, [&](long frame) {
    // Made in the first callback, when the play is already running, and then kept for the whole
    // play.
    if (!recorder) recorder.emplace();
    std::vector<std::string> made = recorder->NewSounds();
    if (!made.empty()) heard.sounds[frame] = std::move(made);
    const auto* backend =
        dynamic_cast<RecordingVibrationBackend*>(VibrationConfig::Instance().vibration.get());
    // Without this, another backend would leave the vibrations empty and the mistake would look
    // like a level that never vibrates.
    if (backend == nullptr) throw std::runtime_error("the recording backend is not in use");
    // The backend keeps a running total, so a frame's share is the difference: going from 2 to 3
    // records 1.
    if (backend->peeks != peeks) heard.peeks[frame] = backend->peeks - peeks;
    peeks = backend->peeks;
  });
  return heard;
}

struct ListenCase {
  const char* scene;
  bool win;  // the recorded winning play, else only the starting tap
  std::vector<std::string> clips;
};
// GoogleTest finds this by its name and uses it to print the parameter when a case fails.
void PrintTo(const ListenCase& entry, std::ostream* out) {
  *out << entry.scene << (entry.win ? " won" : " lost");
}

class LevelSounds : public ::testing::TestWithParam<ListenCase> {};

TEST_P(LevelSounds, AreAskedForAndTheGrabsBlastsAndEndsAreFelt) {
  const ListenCase& listen = GetParam();
  const Replay replay = ReplayOf(listen.scene);
  const Heard heard =
      listen.win ? PlayAndListen(replay.scene, "replays/" + replay.winInput, replay.winFrames)
                 : PlayAndListen(replay.scene, "start_tap.json", replay.lossFrames);
  // The list is a minimum: other clips may be heard too without failing the case.
  for (const std::string& clip : listen.clips)
    EXPECT_TRUE(heard.Has(clip)) << clip;

  // The felt moments vibrate once each, in the frame they are heard, and nothing else does.
  const std::set<std::string> felt = {"grab", "blast", "win", "lose"};
  // Two blasts and a grab in one frame make 3 expected vibrations. A frame without a felt clip
  // gets no entry, just as PlayAndListen leaves out frames with no vibration.
  std::map<long, int> expected;
  for (const auto& [frame, clips] : heard.sounds) {
    const auto count = std::count_if(clips.begin(), clips.end(),
                                     [&felt](const std::string& clip) { return felt.count(clip); });
    if (count > 0) expected[frame] = static_cast<int>(count);
  }
  // Comparing whole maps catches a missing vibration, an extra one and one that comes a frame
  // early or late.
  EXPECT_EQ(heard.peeks, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, LevelSounds,
    ::testing::Values(ListenCase{"Level01", true, {"grab", "enemy_die", "win"}},
                      ListenCase{"Level02", true, {"laser", "enemy_die", "win"}},
                      ListenCase{"Level04", true, {"blast", "enemy_die", "win"}},
                      ListenCase{"Level05", true, {"grab", "saw", "laser", "win"}},
                      ListenCase{"Level05", false, {"walker_die", "lose"}},
                      ListenCase{"Level07", false, {"shot", "walker_die", "lose"}}),
    [](const ::testing::TestParamInfo<ListenCase>& entry) {
      // Level05 is played both ways, so the scene alone would give two cases the same name; the
      // ending makes them Level05Won and Level05Lost.
      return std::string(entry.param.scene) + (entry.param.win ? "Won" : "Lost");
    });

}  // namespace
}  // namespace flockguard::test
