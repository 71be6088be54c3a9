#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// A component the AnimationSystem evaluates each frame while it is enabled on an active object.
class AnimatedBehaviour : public Behaviour {
  FG_REFLECTED(AnimatedBehaviour, Behaviour)

 public:
  // Advances by `gameSeconds` (scaled) or `realSeconds` as the component's settings say, fires the
  // events met and writes the animated values.
  virtual void Evaluate(float gameSeconds, float realSeconds) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
