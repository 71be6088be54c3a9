#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_value.h"

namespace engine {

// Reads and writes a tweened value through a pair of functions.
template <typename T>
struct FunctionAccess {
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T Get() const { return getter(); }
  void Set(const T& value) const { setter(value); }
};

// Reads and writes a value of a component or object through its getter and setter (member
// function pointers or callables taking the object first). Reaching a gone target throws, which
// ends the tween.
template <typename T, typename C, typename Getter, typename Setter>
struct MemberAccess {
  Ref<C> target;
  Getter getter;
  Setter setter;
  T Get() const { return static_cast<T>(std::invoke(getter, *target)); }
  void Set(const T& value) const { std::invoke(setter, *target, value); }
};

// Moves one value from its start to `end`.
template <typename T, typename Access>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(Access access, T end) : access_(std::move(access)), end_(end) {}

  void Begin(bool relative) override {
    start_ = access_.Get();
    if (relative) end_ = TweenValue<T>::Offset(start_, end_);
    change_ = TweenValue<T>::Change(start_, end_);
  }

  void Apply(float t, int increments) override {
    T value = TweenValue<T>::Lerp(start_, end_, t);
    if (increments != 0) value = TweenValue<T>::AddChange(value, change_, increments);
    access_.Set(value);
  }

 private:
  Access access_;
  T start_{};
  T end_;
  T change_{};
};

}  // namespace engine
