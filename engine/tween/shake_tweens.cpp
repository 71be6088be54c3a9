/*
 * Moves a transform's local position, rotation or scale along a path of offsets worked out
 * beforehand, then back to where it began. The public functions name the value to move and pass
 * their arguments to Shake or Punch, which check them and build the path; Start then hands a
 * driver holding that path to the current TweenManager. The driver reads the start values in Begin
 * and sets start plus offset in Apply, so Begin must run first. A TweenManager must exist before
 * these functions are called, since Current() throws without one.
 */
#include "engine/tween/shake_tweens.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/tween/shake_path.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

enum class Shaken { Position, Rotation, Scale };

// Adds the path's offset to the start value; rotation offsets are Euler angles in local space.
class ShakeDriver final : public TweenDriver {
 public:
  ShakeDriver(Transform& transform, Shaken shaken, ShakePath path)
      : transform_(&transform), shaken_(shaken), path_(std::move(path)) {}

  // The relative flag is ignored because the path already holds offsets from the start. All three
  // start values are read, though Apply uses just the one that shaken_ selects.
  void Begin(bool) override {
    Transform& transform = *transform_;
    startPosition_ = transform.localPosition();
    startRotation_ = transform.localRotation();
    startScale_ = transform.localScale();
  }

  // Each value is computed from the stored start, not from the current value, so offsets do not
  // pile up from frame to frame. The increment count is ignored: an incremental loop replays the
  // same path from the same start.
  void Apply(float t, int) override {
    Transform& transform = *transform_;
    const Vector3 offset = path_.At(t);
    switch (shaken_) {
      case Shaken::Position:
        transform.set_localPosition(startPosition_ + offset);
        break;
      case Shaken::Rotation:
        // A zero offset restores the stored rotation itself, without a multiplication whose
        // rounding could leave it slightly off. Other offsets multiply on the right, which turns
        // about the transform's own axes.
        transform.set_localRotation(offset == vec3::zero ? startRotation_
                                                         : startRotation_ * Euler(offset));
        break;
      case Shaken::Scale:
        transform.set_localScale(startScale_ + offset);
        break;
    }
  }

 private:
  Ref<Transform> transform_;
  Shaken shaken_;
  ShakePath path_;
  Vector3 startPosition_{};
  Quaternion startRotation_ = kIdentityRotation;
  Vector3 startScale_{};
};

int CheckedVibrato(std::string_view what, int vibrato) {
  if (vibrato >= 1) return vibrato;
  Log::Warning("{}: vibrato {} is below 1; using 1", what, vibrato);
  return 1;
}

TweenHandle Start(std::string_view what, Transform& transform, float duration, Shaken shaken,
                  ShakePath path) {
  TweenHandle handle = TweenManager::Current().Add(
      what, &transform, duration,
      std::make_unique<ShakeDriver>(transform, shaken, std::move(path)));
  // A new tween has the OutQuad default of Tween::ease, so Linear is set here; callers can still
  // replace it through the returned handle.
  return handle.SetEase(Ease::Linear);
}

TweenHandle Shake(std::string_view what, Transform& transform, float duration, Shaken shaken,
                  Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // The path is built when the tween is created, not when it starts. Creating shakes in a
  // different order therefore changes what each one takes from the world's Random, and looping
  // repeats one path instead of making a new one.
  Random& random = TweenManager::Current().world().random();
  ShakePath path = ShakePath::Shake(random, duration, strength, CheckedVibrato(what, vibrato),
                                    randomness, fadeOut);
  return Start(what, transform, duration, shaken, std::move(path));
}

TweenHandle Punch(std::string_view what, Transform& transform, float duration, Shaken shaken,
                  Vector3 punch, int vibrato, float elasticity) {
  // Written as a negated range test so that NaN, which fails the comparisons, also gets here. NaN
  // becomes 1, while 1.5 clamps to 1 and -0.2 to 0.
  if (!(elasticity >= 0 && elasticity <= 1)) {
    Log::Warning("{}: elasticity {} is outside 0..1; clamped", what, elasticity);
    elasticity = std::isnan(elasticity) ? 1 : Clamp01(elasticity);
  }
  return Start(what, transform, duration, shaken,
               ShakePath::Punch(duration, punch, CheckedVibrato(what, vibrato), elasticity));
}

}  // namespace

TweenHandle DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return Shake("DOShakePosition", transform, duration, Shaken::Position, strength, vibrato,
               randomness, fadeOut);
}

TweenHandle DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
  return DOShakePosition(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

TweenHandle DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
  return Shake("DOShakeRotation", transform, duration, Shaken::Rotation, strength, vibrato,
               randomness, fadeOut);
}

TweenHandle DOShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
  return DOShakeRotation(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

TweenHandle DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
  return Shake("DOShakeScale", transform, duration, Shaken::Scale, strength, vibrato, randomness,
               fadeOut);
}

TweenHandle DOShakeScale(Transform& transform, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
  return DOShakeScale(transform, duration, Vector3(strength), vibrato, randomness, fadeOut);
}

// Punches take the vector before the duration, the reverse of the shakes.
TweenHandle DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch("DOPunchPosition", transform, duration, Shaken::Position, punch, vibrato,
               elasticity);
}

TweenHandle DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch("DOPunchRotation", transform, duration, Shaken::Rotation, punch, vibrato,
               elasticity);
}

TweenHandle DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
  return Punch("DOPunchScale", transform, duration, Shaken::Scale, punch, vibrato, elasticity);
}

}  // namespace engine
