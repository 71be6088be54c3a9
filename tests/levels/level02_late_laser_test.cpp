// Level02 played by someone slower with the laser: the first hunters live longer and walk into
// the road's camera trigger before any walker does. Only player units may use that trigger up,
// so the camera still goes on to the road when the walkers get there.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/camera/camera_controller.h"
#include "game/camera/camera_point.h"
#include "level_play.h"
#include "replay_manifest.h"

namespace flockguard::test {
namespace {

constexpr int kDelayFrames = 90;

// The recorded winning play with its first laser hold, and everything after it, `delay` frames
// later.
nlohmann::json DelayedFromTheFirstHold(int delay) {
  nlohmann::json script = nlohmann::json::parse(std::ifstream(kReplays / "level02_win.json"));
  bool picked = false;
  int firstHold = -1;
  for (const nlohmann::json& step : script["steps"]) {
    if (step.contains("click")) picked = true;
    if (picked && step.value("touch", "") == "down") {
      firstHold = step["frame"].get<int>();
      break;
    }
  }
  if (firstHold < 0) throw std::runtime_error("level02_win.json holds no laser after the pick");
  for (nlohmann::json& step : script["steps"]) {
    if (step.contains("frame") && step["frame"].get<int>() >= firstHold)
      step["frame"] = step["frame"].get<int>() + delay;
  }
  return script;
}

TEST(Level02LateLaser, TheCameraStillMovesToTheRoadStation) {
  LevelPlay play;
  const std::string script = play.options.content + "/../level02_late_laser.json";
  std::ofstream(script) << DelayedFromTheFirstHold(kDelayFrames).dump(1);
  play.options.inputScript = script;

  // The stations in the order the camera went to them.
  std::vector<std::string> stations;
  ASSERT_EQ(play.Play("Level02", 1700 + kDelayFrames,
                      [&stations](long) {
                        const CameraController* camera = CameraController::Instance();
                        const CameraPoint* station = camera ? camera->CurPoint() : nullptr;
                        if (station == nullptr) return;
                        if (stations.empty() || stations.back() != station->name())
                          stations.push_back(station->name());
                      }),
            0);
  ASSERT_FALSE(stations.empty()) << "the camera never left the start station";
  EXPECT_EQ(stations.front(), "Road Station");
}

}  // namespace
}  // namespace flockguard::test
