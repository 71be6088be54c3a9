#pragma once

#include <cstdint>

namespace engine {

// The world's time. Read it through Time; the frame loop advances it.
struct Clock {
  double time = 0;           // game time: sum of scaled frame times
  double unscaledTime = 0;   // sum of unscaled frame times
  double realtime = 0;       // real time since start, never clamped or scaled
  double fixedTime = 0;      // game time of the current or last fixed step
  double levelLoadTime = 0;  // game time when the active scene was loaded
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  std::uint64_t timeScaleSets = 0;       // how often timeScale was set, whatever to
  float maximumDeltaTime = 1.0f / 3.0f;  // a long frame is clamped so fixed steps can catch up
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
