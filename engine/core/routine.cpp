/*
 * Links nested coroutines into one chain that the scheduler resumes through a single RoutineState.
 * Awaiting a Routine makes it the state's top and jumps into it; when it ends, control passes back
 * to the awaiting routine. A Routine owns its coroutine frame and destroys it.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) {
    promise.state->top = promise.continuation;
    return promise.continuation;
  }
  // A root has no routine to go back to, so control returns to whoever called resume.
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
  promise_type& inner = handle_.promise();
  inner.state = outer.promise().state;
  inner.continuation = outer;
  inner.state->top = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle routine) noexcept {
  routine.promise().state->wait = std::move(wait);
}
}  // namespace detail

// The deadline is fixed on construction, not at co_await: 2 seconds created at time 10 ends at 12.
WaitSeconds::WaitSeconds(double seconds)
    : WaitAwaiter{{RoutineWait::Kind::Seconds, Time::time() + seconds, {}}} {}

WaitRealtime::WaitRealtime(double seconds)
    : WaitAwaiter{{RoutineWait::Kind::Realtime, Time::realtimeSinceStartup() + seconds, {}}} {}

}  // namespace engine
