#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace engine {
class Transform;
}

namespace flockguard {

// A tween of a transform played when a view shows or hides. Held by its owner as a polymorphic
// field the designer picks.
class TransformSwitchEffect : public engine::Reflected {
  FG_REFLECTED(TransformSwitchEffect, engine::Reflected)

 public:
  using Completion = std::function<void()>;

  // Where the effect starts when it does not start from the target's current value.
  engine::Vector3 initialValue{0, 0, 0};

  // `onComplete` (may be empty) runs when the tween ends by itself, not when a later one stops it.
  virtual void Apply(engine::Transform& target, Completion onComplete) = 0;
};

}  // namespace flockguard
