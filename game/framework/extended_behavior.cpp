/*
 * Turns a delay or a condition into a routine that waits, then calls an action once.
 */
#include "game/framework/extended_behavior.h"

#include <utility>

#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace extended_behavior {
namespace {

// Parameters are taken by value because the routine's frame must own them after the starting call
// has returned.
engine::Routine AfterTime(float time, std::function<void()> endAction) {
  co_await engine::WaitSeconds(time);
  endAction();
}

engine::Routine AfterCondition(std::function<bool()> condition, std::function<void()> endAction) {
  co_await engine::WaitUntil(std::move(condition));
  endAction();
}

}  // namespace
}  // namespace extended_behavior

FG_DEFINE_TYPE(ExtendedBehavior) {}

engine::RoutineId ExtendedBehavior::InvokeAtTime(float time, std::function<void()> endAction) {
  return StartRoutine(extended_behavior::AfterTime(time, std::move(endAction)));
}

engine::RoutineId ExtendedBehavior::InvokeAtCondition(std::function<bool()> condition,
                                                      std::function<void()> endAction) {
  // When the condition already holds, the action runs inside the caller's own call, so whatever it
  // relies on must be ready beforehand.
  if (condition()) {
    endAction();
    return 0;
  }
  return StartRoutine(
      extended_behavior::AfterCondition(std::move(condition), std::move(endAction)));
}

}  // namespace flockguard
