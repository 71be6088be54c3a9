/*
 * Starts a timer on the current scheduler and hands back a Disposable that cancels it by id.
 */
#include "engine/rx/observable.h"

#include "engine/rx/timer_scheduler.h"

namespace engine {

Disposable TimerObservable::Subscribe(std::function<void()> onNext) const {
  const int id = TimerScheduler::Current().Schedule(seconds_, realTime_, std::move(onNext));
  // Capturing the id instead of the scheduler lets the handle outlive it.
  return Disposable([id] { TimerScheduler::CancelAnywhere(id); });
}

}  // namespace engine
