#pragma once

#include <functional>

#include "engine/core/behaviour.h"

namespace flockguard {

// The framework's component base: waits written as one call instead of a routine each. Both
// waits end with the component's routines (deactivation, destruction, StopAllRoutines), so an
// action never runs on a component that went away.
class ExtendedBehavior : public engine::Behaviour {
  FG_REFLECTED(ExtendedBehavior, engine::Behaviour)

 public:
  // Calls `endAction` once `time` seconds of game time (scaled by the time scale) have passed.
  engine::RoutineId InvokeAtTime(float time, std::function<void()> endAction);
  // Calls `endAction` the first time `condition` holds, asking at once and then once a frame.
  // Returns 0 when it held at once: the action has already run.
  engine::RoutineId InvokeAtCondition(std::function<bool()> condition,
                                      std::function<void()> endAction);

 protected:
  ExtendedBehavior() = default;
};

}  // namespace flockguard
