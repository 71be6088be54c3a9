// What the level camera shows while a level is in play: every level's winning replay, watched
// frame by frame through the level camera, keeps the flock above the ability bar.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_controller.h"
#include "game/camera/camera_point.h"
#include "game/popups/start_game_popup.h"
#include "game/popups/win_popup.h"
#include "game/session/session.h"
#include "game/units/unit.h"
#include "level_play.h"
#include "replay_manifest.h"

namespace flockguard::test {
namespace {

// The share of the screen's height, from the bottom, that the ability bar covers.
constexpr float kBarTop = 0.17f;

// Whether a point shows on screen above the bar: not behind the camera, off screen or under it.
bool InTheClear(const engine::Camera& camera, const engine::Vector3& world) {
  const engine::Vector3 viewport = camera.WorldToViewportPoint(world);
  return viewport.z > camera.nearClipPlane && viewport.x >= 0 && viewport.x <= 1 &&
         viewport.y >= kBarTop && viewport.y <= 1;
}

// The middle of what shows of a unit: its body's box, else its feet.
engine::Vector3 BodyCentre(const Unit& unit) {
  if (unit.render) return unit.render->bounds().center;
  return unit.transform().position();
}

// Walkers come into play from the screen's edge; for this long after one joins, the flock may
// still be coming in under the bar.
constexpr long kEnteringFrames = 60;

// One frame of play in which the flock was not in the clear: its centre, or most of its walkers,
// under the bar or off screen.
struct HiddenFrame {
  long frame;
  std::string station;
  int hidden;  // walkers under the bar or off screen
  int walkers;
  bool entering;  // a walker joined within kEnteringFrames
};
void PrintTo(const HiddenFrame& hidden, std::ostream* out) {
  *out << "frame " << hidden.frame << " at " << hidden.station << ": " << hidden.hidden << " of "
       << hidden.walkers << " walkers hidden";
}

struct Framing {
  long playFrames = 0;  // frames in play with walkers on the level
  std::vector<HiddenFrame> hidden;
};

bool InPlay(bool& started) {
  if (Session::Instance() == nullptr) return false;
  if (!engine::World::Current().FindObjectsOfType<StartGamePopup>().empty()) {
    started = true;
    return false;
  }
  if (!started || !engine::World::Current().FindObjectsOfType<WinPopup>().empty()) return false;
  // A prompt standing over play stops the flock and the camera alike.
  return !Session::Instance()->GameTime().IsHeld();
}

Framing WatchTheFlock(const Replay& replay) {
  LevelPlay play;
  play.options.inputScript = (kReplays / replay.winInput).string();
  Framing framing;
  bool started = false;
  bool won = false;
  std::set<const Unit*> seen;
  long lastJoined = -kEnteringFrames - 1;
  play.Play(replay.scene, replay.winFrames, [&](long frame) {
    if (won) return;
    won = !engine::World::Current().FindObjectsOfType<WinPopup>().empty();
    if (!InPlay(started)) return;
    const CameraController* controller = CameraController::Instance();
    const engine::Camera* camera = controller ? controller->CurCamera() : nullptr;
    if (camera == nullptr) return;
    engine::Vector3 sum(0, 0, 0);
    int walkers = 0;
    int hidden = 0;
    for (const Unit* unit : engine::World::Current().FindObjectsOfType<Unit>()) {
      if (!unit->IsPlayerUnit() || unit->IsDestroy()) continue;
      if (seen.insert(unit).second) lastJoined = frame;
      const engine::Vector3 body = BodyCentre(*unit);
      sum += body;
      ++walkers;
      if (!InTheClear(*camera, body)) ++hidden;
    }
    if (walkers == 0) return;
    ++framing.playFrames;
    if (InTheClear(*camera, sum / static_cast<float>(walkers)) && hidden * 2 <= walkers) return;
    const CameraPoint* station = controller->CurPoint();
    framing.hidden.push_back({frame, station ? station->name() : "the start station", hidden,
                              walkers, frame - lastJoined <= kEnteringFrames});
  });
  return framing;
}

class LevelFraming : public ::testing::TestWithParam<Replay> {};

TEST_P(LevelFraming, TheFlockStaysAboveTheAbilityBar) {
  const Replay& replay = GetParam();
  const Framing framing = WatchTheFlock(replay);
  ASSERT_GT(framing.playFrames, 0) << replay.manifest << ": no frame in play";
  std::vector<HiddenFrame> late;
  for (const HiddenFrame& frame : framing.hidden) {
    if (!frame.entering) late.push_back(frame);
  }
  EXPECT_TRUE(late.empty()) << replay.scene << ": the flock is hidden in " << late.size() << " of "
                            << framing.playFrames << " frames of play, the first "
                            << ::testing::PrintToString(late.front());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFraming, ::testing::ValuesIn(LoadReplays()),
                         [](const ::testing::TestParamInfo<Replay>& level) {
                           return level.param.scene;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelFraming);

}  // namespace
}  // namespace flockguard::test
