#pragma once

#include <functional>

#include "engine/rx/disposable.h"

namespace engine {

// A one-shot timer to subscribe to; each subscription runs its own timer.
class TimerObservable {
 public:
  TimerObservable(double seconds, bool realTime) : seconds_(seconds), realTime_(realTime) {}

  // Calls `onNext` once when the time has passed, unless disposed first. Needs a TimerScheduler.
  Disposable Subscribe(std::function<void()> onNext) const;

 private:
  double seconds_;
  bool realTime_;
};

class Observable {
 public:
  // Game time (scaled by the time scale) unless `realTime`.
  static TimerObservable Timer(double seconds, bool realTime = false) {
    return TimerObservable(seconds, realTime);
  }
};

}  // namespace engine
