/*
 * Builds tweens of plain values from a getter and a setter. Each overload of To fixes the value
 * type and passes on to one shared template, which wraps both functions in a ValueDriver and hands
 * it to the current TweenManager.
 */
#include "engine/tween/value_tweens.h"

namespace engine {
namespace {

template <typename T>
TweenHandle ToValue(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                    float duration) {
  using Access = FunctionAccess<T>;
  // Neither function is called while the driver is built; ValueDriver first reads the getter in
  // Begin. Whatever the two capture must therefore stay valid until the tween ends, not just for
  // this call.
  return TweenManager::Current().Add(
      "To", nullptr, duration,
      std::make_unique<ValueDriver<T, Access>>(Access{std::move(getter), std::move(setter)}, end));
}

}  // namespace

TweenHandle To(std::function<float()> getter, std::function<void(const float&)> setter, float end,
               float duration) {
  return ToValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
               Vector2 end, float duration) {
  return ToValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
               Vector3 end, float duration) {
  return ToValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
               Vector4 end, float duration) {
  return ToValue(std::move(getter), std::move(setter), end, duration);
}

TweenHandle To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
               Quaternion end, float duration) {
  return ToValue(std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine
