/*
 * Moves the camera's object each LateUpdate in stages: the body eases towards the target, enabled
 * extensions adjust a copy of its position, and noise is added last. The adjusted place is never
 * written back to body_, so extensions and shake don't feed into the next frame's easing.
 */
#include "engine/render/virtual_camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/virtual_camera_extension.h"

namespace engine {

FG_DEFINE_TYPE(VirtualCamera) {
  type.Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("damping", &VirtualCamera::damping)
      .Field("noiseAmplitude", &VirtualCamera::noiseAmplitude)
      .Field("noiseFrequency", &VirtualCamera::noiseFrequency)
      .Field("amplitudeGain", &VirtualCamera::amplitudeGain)
      .Field("frequencyGain", &VirtualCamera::frequencyGain);
}

void VirtualCamera::OnTargetObjectWarped(const Vector3& delta) {
  // body_ builds on its own last value, so one NaN or infinite delta would linger there.
  if (IsFinite(delta)) body_ += delta;
}

void VirtualCamera::Start() {
  body_ = transform().position();
  // Starting at the goal avoids easing in from wherever the object was placed.
  if (const Transform* target = follow.get()) body_ = target->position() + followOffset;
}

void VirtualCamera::LateUpdate() {
  if (const Transform* target = follow.get()) {
    const Vector3 goal = target->position() + followOffset;
    const float dt = Time::deltaTime();
    // The exponential makes easing to a still target independent of frame rate: with damping 0.5,
    // one step of 0.5 s covers 63%, and two of 0.25 s cover 39% of what is left each, ending at
    // the same place.
    const float share = damping > 0 ? 1 - std::exp(-dt / damping) : 1;
    body_ = LerpUnclamped(body_, goal, share);
  }
  Vector3 place = body_;
  for (VirtualCameraExtension* extension : GetComponents<VirtualCameraExtension>()) {
    if (extension->isActiveAndEnabled()) extension->AfterBody(place);
  }
  transform().set_position(place + NoiseAt(Time::time()));
}

Vector3 VirtualCamera::NoiseAt(double time) const {
  if (amplitudeGain == 0) return Vector3(0);
  // Two sines per axis at a ratio that never repeats exactly; weights summing to 1 keep the
  // shake within the amplitude.
  constexpr double kTau = 2 * std::numbers::pi;
  const double cycles = time * noiseFrequency * frequencyGain;
  const auto wave = [&](double phase) {
    return static_cast<float>(0.6 * std::sin(kTau * cycles + phase) +
                              0.4 * std::sin(kTau * 2.37 * cycles + 2 * phase));
  };
  // Different phases keep the three axes from moving in step.
  const Vector3 shake(wave(0.0), wave(1.9), wave(4.1));
  const Vector3 result = shake * noiseAmplitude * amplitudeGain;
  return IsFinite(result) ? result : Vector3(0);
}

}  // namespace engine
