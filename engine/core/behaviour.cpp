/*
 * Connects a behaviour to its world's routine scheduler and reports enabled changes to the world.
 * Delayed and repeating calls are themselves routines, started with the call's name as a tag;
 * cancelling and querying look for that tag together with this behaviour's handle. Calls by method
 * name are first turned into callables, so both kinds share one timer routine. New routines and
 * timers are refused while the object is inactive.
 */
#include "engine/core/behaviour.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/invoke_method.h"
#include "engine/reflect/type_builder.h"

namespace engine {
namespace {

// The callable is taken by value because the coroutine outlives the call that made it; a reference
// would dangle after the first wait. With delay 2 and rate 0.5 the waits add up to 2, 2.5, 3 and
// so on. The loop has no exit condition of its own, so repeating goes on until the routine is
// stopped from outside or the action throws.
Routine InvokeRoutine(std::function<void()> action, float delay, float repeatRate, bool repeat) {
  co_await WaitSeconds(delay);
  action();
  while (repeat) {
    co_await WaitSeconds(repeatRate);
    action();
  }
}

// Calls a wireable method by name when the timer fires; a missing one is reported then.
std::function<void()> CallByName(Behaviour& self, const std::string& method) {
  // The handle held by `ref` goes stale when the behaviour is destroyed, so a late timer does
  // nothing instead of using a dead pointer.
  return [ref = Ref<Behaviour>(&self), method] {
    if (!ref) return;
    if (InvokeResult result = InvokeMethod(*ref, method); !result)
      Log::Warning("Invoke of '{}' on {} of '{}' failed: {}", method, ref->GetType().name(),
                   ref->name(), result.reason);
  };
}

}  // namespace

FG_DEFINE_TYPE(Behaviour) {}

void Behaviour::set_enabled(bool enabled) {
  // Setting the same value again must not notify the world a second time.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  gameObject().world().OnBehaviourEnabledChanged(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Routine not started on {} of '{}': the object is inactive", GetType().name(),
                 name());
    return 0;
  }
  return gameObject().world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
  gameObject().world().routines().Stop(id);
}

void Behaviour::StopAllRoutines() {
  gameObject().world().routines().StopAll(handle());
}

void Behaviour::Invoke(std::string method, float delay) {
  // Built in its own statement, before `method` is moved from: inside one call the order of the
  // two arguments would not be fixed.
  auto action = CallByName(*this, method);
  Invoke(std::move(method), std::move(action), delay);
}

void Behaviour::InvokeRepeating(std::string method, float delay, float repeatRate) {
  if (!gameObject().activeInHierarchy()) return;
  auto action = CallByName(*this, method);
  gameObject().world().routines().Start(
      *this, InvokeRoutine(std::move(action), delay, repeatRate, true), std::move(method));
}

void Behaviour::Invoke(std::string name, std::function<void()> action, float delay) {
  // Unlike StartRoutine, this drops the call without a warning.
  if (!gameObject().activeInHierarchy()) return;
  gameObject().world().routines().Start(*this, InvokeRoutine(std::move(action), delay, 0, false),
                                        std::move(name));
}

void Behaviour::CancelInvoke() {
  gameObject().world().routines().StopAllTagged(handle());
}

void Behaviour::CancelInvoke(std::string_view name) {
  gameObject().world().routines().StopTagged(handle(), name);
}

bool Behaviour::IsInvoking() const {
  return gameObject().world().routines().HasAnyTagged(handle());
}

bool Behaviour::IsInvoking(std::string_view name) const {
  return gameObject().world().routines().HasTagged(handle(), name);
}

}  // namespace engine
