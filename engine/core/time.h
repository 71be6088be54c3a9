#pragma once

#include <cstdint>

namespace engine {

// The current world's time, in seconds. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void set_fixedDeltaTime(float seconds);
  static float timeScale();
  // Clamped to be non-negative and finite.
  static void set_timeScale(float scale);
  // Grows with every set_timeScale, even to the value it had: whoever set the scale for a while
  // can tell whether anyone else set it since.
  static std::uint64_t timeScaleSetCount();
  static float maximumDeltaTime();
  static void set_maximumDeltaTime(float seconds);
  static double time();
  static double unscaledTime();
  static double fixedTime();
  static double realtimeSinceStartup();
  static double timeSinceLevelLoad();
  static std::int64_t frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
