/*
 * Creates tweens that take a transform's position, rotation or scale to an end value, or turn it
 * to face something. Plain values go through TweenTransform, which pairs a getter and a setter of
 * Transform in a ValueDriver; looking at a point or a transform needs LookAtDriver, because its
 * end rotation is worked out anew on each Apply. Both routes register the driver with the current
 * TweenManager, with the moved transform as the tween's target.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>

#include "engine/tween/tween_manager.h"
#include "engine/tween/value_driver.h"

namespace engine {
namespace {

template <typename T>
using TransformAccess =
    MemberAccess<T, Transform, T (Transform::*)() const, void (Transform::*)(const T&)>;

// T is deduced from the getter, the setter and the end value, which must all agree. Passing
// Vector3 members blends angles or coordinates, while passing Quaternion members blends rotations.
template <typename T>
TweenHandle TweenTransform(std::string_view what, Transform& transform,
                           T (Transform::*getter)() const, void (Transform::*setter)(const T&),
                           T end, float duration) {
  using Access = TransformAccess<T>;
  return TweenManager::Current().Add(what, &transform, duration,
                                     std::make_unique<ValueDriver<T, Access>>(
                                         Access{Ref<Transform>(&transform), getter, setter}, end));
}

// Faces a point, or a transform followed as it moves.
class LookAtDriver final : public TweenDriver {
 public:
  LookAtDriver(Transform& self, Transform* followed, Vector3 point, Vector3 up)
      : self_(&self), followed_(followed), point_(point), up_(up) {}

  // Only the start is fixed here; the relative flag has no effect because the end comes from the
  // point.
  void Begin(bool) override { start_ = self_->rotation(); }

  void Apply(float t, int) override {
    // While the followed transform lives, its position overwrites point_, so once it is gone the
    // last stored position remains the goal. With a fixed point, followed_ is null from the
    // outset.
    if (const Transform* followed = followed_.get()) point_ = followed->position();
    Transform& self = *self_;
    // Uses the current position of the turning transform too, so the end rotation stays right when
    // something else moves it meanwhile.
    const Quaternion end = LookRotation(point_ - self.position(), up_);
    self.set_rotation(TweenValue<Quaternion>::Lerp(start_, end, t));
  }

 private:
  Ref<Transform> self_;
  Ref<Transform> followed_;
  Vector3 point_;
  Vector3 up_;
  Quaternion start_ = kIdentityRotation;
};

TweenHandle LookAt(std::string_view what, Transform& transform, Transform* followed, Vector3 point,
                   float duration, Vector3 up) {
  return TweenManager::Current().Add(
      what, &transform, duration, std::make_unique<LookAtDriver>(transform, followed, point, up));
}

}  // namespace

TweenHandle DOMove(Transform& transform, Vector3 end, float duration) {
  return TweenTransform("DOMove", transform, &Transform::position, &Transform::set_position, end,
                        duration);
}

TweenHandle DOLocalMove(Transform& transform, Vector3 end, float duration) {
  return TweenTransform("DOLocalMove", transform, &Transform::localPosition,
                        &Transform::set_localPosition, end, duration);
}

TweenHandle DORotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  // Blending the angles as a Vector3 keeps full turns: from 0 to 720 about y, linear progress 0.5
  // gives 360. As a quaternion, 720 degrees is the same rotation as 0, so the route below would
  // not turn at all.
  if (mode == RotateMode::FastBeyond360) {
    return TweenTransform("DORotate", transform, &Transform::eulerAngles,
                          &Transform::set_eulerAngles, endEuler, duration);
  }
  return TweenTransform("DORotate", transform, &Transform::rotation, &Transform::set_rotation,
                        Euler(endEuler), duration);
}

TweenHandle DOLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) {
    return TweenTransform("DOLocalRotate", transform, &Transform::localEulerAngles,
                          &Transform::set_localEulerAngles, endEuler, duration);
  }
  return TweenTransform("DOLocalRotate", transform, &Transform::localRotation,
                        &Transform::set_localRotation, Euler(endEuler), duration);
}

TweenHandle DORotateQuaternion(Transform& transform, Quaternion end, float duration) {
  return TweenTransform("DORotateQuaternion", transform, &Transform::rotation,
                        &Transform::set_rotation, end, duration);
}

TweenHandle DOLocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
  return TweenTransform("DOLocalRotateQuaternion", transform, &Transform::localRotation,
                        &Transform::set_localRotation, end, duration);
}

TweenHandle DOScale(Transform& transform, Vector3 end, float duration) {
  return TweenTransform("DOScale", transform, &Transform::localScale, &Transform::set_localScale,
                        end, duration);
}

TweenHandle DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, Vector3(end), duration);
}

TweenHandle DOLookAt(Transform& transform, Vector3 worldPoint, float duration, Vector3 up) {
  return LookAt("DOLookAt", transform, nullptr, worldPoint, duration, up);
}

TweenHandle DOLookAt(Transform& transform, Transform& target, float duration, Vector3 up) {
  // The target's position at this moment serves as the goal if the target is destroyed before the
  // first Apply.
  return LookAt("DOLookAt", transform, &target, target.position(), duration, up);
}

}  // namespace engine
