#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/math/math.h"

namespace engine {

// The offsets a shake or punch visits from its start value, at equal time steps, beginning and
// ending at exactly zero so the target comes back to where it was.
class ShakePath {
 public:
  // Random directions, each turned from the reverse of the last by up to `randomness` degrees,
  // scaled per axis by `strength`, shrinking to nothing over time when `fadeOut`. `vibrato` is the
  // number of shakes per second.
  static ShakePath Shake(Random& random, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut);
  // Out to `punch`, then back and forth with a swing that shrinks linearly to nothing. Swings back
  // past the start go `elasticity` (0..1) times as far as the forward ones; 0 never passes it.
  static ShakePath Punch(float duration, Vector3 punch, int vibrato, float elasticity);

  // The offset at progress t in [0, 1], linear between points.
  Vector3 At(float t) const;
  const std::vector<Vector3>& points() const { return points_; }

 private:
  static int StepsFor(float duration, int vibrato);
  std::vector<Vector3> points_;
};

}  // namespace engine
