#pragma once

namespace engine {

// What a tween moves. The tween computes its progress; the driver turns progress into a value of
// its target. Drivers are only called while their target is alive.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;

  // Reads the start value from the target when the tween starts (after its delay). With
  // `relative`, the end given is an offset from that start.
  virtual void Begin(bool relative) = 0;
  // Sets the value at eased progress `t` (which may overshoot [0, 1]). `increments` is how many
  // whole start-to-end changes to add first (incremental loops).
  virtual void Apply(float t, int increments) = 0;
};

}  // namespace engine
