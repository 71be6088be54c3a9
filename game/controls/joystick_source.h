#pragma once

#include "engine/core/behaviour.h"

namespace flockguard {

// An on-screen stick: its readings along the screen's axes, -1..1 each.
class JoystickSource : public engine::Behaviour {
  FG_REFLECTED(JoystickSource, engine::Behaviour)

 public:
  virtual float Horizontal() const = 0;
  virtual float Vertical() const = 0;

 protected:
  JoystickSource() = default;
};

}  // namespace flockguard
