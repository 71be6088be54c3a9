#pragma once

#include <array>
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

// A seedable generator (xoshiro128**) whose results are the same on every platform, so replays
// from a seed repeat exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0x5eed);

  void InitState(std::uint32_t seed);
  std::uint32_t NextUInt();
  // Uniform in [0, 1], both ends included.
  float value();
  // Both ends included.
  float Range(float min, float max);
  // `max` excluded; `min` when the range is empty.
  int Range(int min, int max);
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Quaternion rotation();

  // The current world's generator.
  static Random& Current();

 private:
  std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
