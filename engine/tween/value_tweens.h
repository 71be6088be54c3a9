#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_driver.h"

namespace engine {

// Tweens of any value behind a getter and a setter: float, Vector2, Vector3, Vector4 (also
// Color) and Quaternion (shortest way). The tween has no target unless SetTarget gives one.
TweenHandle To(std::function<float()> getter, std::function<void(const float&)> setter, float end,
               float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
               Vector2 end, float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
               Vector3 end, float duration);
TweenHandle To(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
               Vector4 end, float duration);
TweenHandle To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
               Quaternion end, float duration);

// A tween of a value of `target` (a component or object, which becomes the tween's target) behind
// its getter and setter, e.g.
//   ToMember<float>("DOIntensity", light, &Light::intensity, &Light::set_intensity, 2.f, 1).
// Modules build their helpers on these: DOColor(Image&, Color, float) calls DOColor below.
template <typename T, typename C, typename Getter, typename Setter>
requires std::is_base_of_v<Object, C> TweenHandle ToMember(std::string_view what, C& target,
                                                           Getter getter, Setter setter, T end,
                                                           float duration) {
  using Access = MemberAccess<T, C, Getter, Setter>;
  return TweenManager::Current().Add(
      what, &target, duration,
      std::make_unique<ValueDriver<T, Access>>(Access{Ref<C>(&target), getter, setter}, end));
}

template <typename C, typename Getter, typename Setter>
TweenHandle DOColor(C& target, Getter getter, Setter setter, Color end, float duration) {
  return ToMember<Color>("DOColor", target, getter, setter, end, duration);
}

// Tweens only the alpha of a colour property; the other channels stay as they are at each step.
template <typename C, typename Getter, typename Setter>
TweenHandle DOFade(C& target, Getter getter, Setter setter, float endAlpha, float duration) {
  auto alpha = [getter](const C& c) { return static_cast<Color>(std::invoke(getter, c)).a; };
  auto setAlpha = [getter, setter](C& c, float a) {
    Color colour = std::invoke(getter, std::as_const(c));
    colour.a = a;
    std::invoke(setter, c, colour);
  };
  return ToMember<float>("DOFade", target, alpha, setAlpha, endAlpha, duration);
}

template <typename C, typename Getter, typename Setter>
TweenHandle DOFillAmount(C& target, Getter getter, Setter setter, float end, float duration) {
  return ToMember<float>("DOFillAmount", target, getter, setter, end, duration);
}

template <typename C, typename Getter, typename Setter>
TweenHandle DOFieldOfView(C& target, Getter getter, Setter setter, float end, float duration) {
  return ToMember<float>("DOFieldOfView", target, getter, setter, end, duration);
}

}  // namespace engine
