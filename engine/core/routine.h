#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

// What a suspended routine waits for. The scheduler resumes it at the matching point of a frame.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, Realtime, Until, EndOfFrame, FixedStep };
  Kind kind = Kind::NextFrame;
  double until = 0;  // for Seconds (game time) and Realtime (real time)
  std::function<bool()> condition;
};

// A routine: a coroutine started on a behaviour that waits across frames. Write it as a member
// function returning Routine and start it with Behaviour::StartRoutine. Awaiting another Routine
// runs it to its end before going on.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }

  // Awaiting a nested routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept;
  void await_resume();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
// Common part of the wait awaitables: they record the wait on the running routine.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame{}: resume in the next frame, after Update.
struct NextFrame : detail::WaitAwaiter {
  NextFrame() : WaitAwaiter{{RoutineWait::Kind::NextFrame, 0, {}}} {}
};
// co_await WaitSeconds{t}: resume once t seconds of game time (scaled) have passed.
struct WaitSeconds : detail::WaitAwaiter {
  explicit WaitSeconds(double seconds);
};
// co_await WaitRealtime{t}: resume once t seconds of real time have passed, whatever the time
// scale.
struct WaitRealtime : detail::WaitAwaiter {
  explicit WaitRealtime(double seconds);
};
// co_await WaitUntil{pred}: resume in the first frame, from the next one on, where pred() holds.
struct WaitUntil : detail::WaitAwaiter {
  explicit WaitUntil(std::function<bool()> condition)
      : WaitAwaiter{{RoutineWait::Kind::Until, 0, std::move(condition)}} {}
};
// co_await EndOfFrame{}: resume at the end of this frame, after rendering.
struct EndOfFrame : detail::WaitAwaiter {
  EndOfFrame() : WaitAwaiter{{RoutineWait::Kind::EndOfFrame, 0, {}}} {}
};
// co_await WaitFixedStep{}: resume after the next FixedUpdate.
struct WaitFixedStep : detail::WaitAwaiter {
  WaitFixedStep() : WaitAwaiter{{RoutineWait::Kind::FixedStep, 0, {}}} {}
};

}  // namespace engine
