#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Transform;

// Places its own object, usually the one carrying the Camera, after the frame's movement: the
// body stage follows `follow` at `followOffset` (world axes), easing in with `damping`; the
// extensions on the object adjust that place; the noise shakes around it. The shake never
// accumulates: it is laid on the body's place afresh each frame, so a gain of 0 stands still.
// Noise is a fixed sum of sines of game time, so a replay sees the same shake.
class VirtualCamera final : public Behaviour {
  FG_REFLECTED(VirtualCamera, Behaviour)

 public:
  Ref<Transform> follow;
  Vector3 followOffset{0, 0, 0};
  // Seconds in which the body covers about two thirds of the way to its goal; 0 keeps it there.
  float damping = 0;
  // Largest shake along each world axis at an amplitude gain of 1.
  Vector3 noiseAmplitude{0, 0, 0};
  float noiseFrequency = 1;  // cycles per second at a frequency gain of 1
  float amplitudeGain = 1;
  float frequencyGain = 1;

  // The target jumped by `delta` without travelling: the body moves with it at once instead of
  // easing the jump in. A follow-less camera moves by `delta` all the same.
  void OnTargetObjectWarped(const Vector3& delta);
  // Where the body stage holds the camera, before extensions and noise.
  const Vector3& BodyPosition() const { return body_; }

  void Start() override;
  void LateUpdate() override;

 private:
  Vector3 NoiseAt(double time) const;

  Vector3 body_{0, 0, 0};
};

}  // namespace engine
