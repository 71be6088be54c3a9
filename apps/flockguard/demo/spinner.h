#pragma once

#include "engine/core/behaviour.h"

namespace flockguard::demo {

// Turns its object at a steady rate: the demo scene's proof that Update and time run.
class Spinner : public engine::Behaviour {
  FG_REFLECTED(Spinner, engine::Behaviour)

 public:
  void Update() override;

  engine::Vector3 degreesPerSecond{0, 90, 0};
};

}  // namespace flockguard::demo
