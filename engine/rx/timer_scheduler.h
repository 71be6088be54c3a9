#pragma once

#include <functional>
#include <vector>

namespace engine {

class World;

// The reactive timers of one world. Made after the World, it becomes current until destroyed and
// fires due timers in FrameStage::Timers (after Update and routines), in the order they were
// started. Destroying it drops the timers that have not fired.
class TimerScheduler {
 public:
  explicit TimerScheduler(World& world);
  ~TimerScheduler();
  TimerScheduler(const TimerScheduler&) = delete;
  TimerScheduler& operator=(const TimerScheduler&) = delete;

  static TimerScheduler& Current();
  static bool HasCurrent();

  // Calls `callback` once, `seconds` from now in game time (scaled) or in real time. Returns an
  // id for Cancel.
  int Schedule(double seconds, bool realTime, std::function<void()> callback);
  // A timer cancelled, or that has fired, is forgotten; an unknown id is ignored.
  void Cancel(int id);
  // Cancels the timer in whichever live scheduler holds it (ids are unique across schedulers).
  static void CancelAnywhere(int id);
  std::size_t pending() const;

 private:
  struct Timer {
    int id;
    bool realTime;
    double due;
    std::function<void()> callback;
  };

  void FireDue();
  double Now(bool realTime) const;

  World& world_;
  std::vector<Timer> timers_;  // cancelled and fired ones have an empty callback until swept
  int stageCallback_ = 0;
  TimerScheduler* previous_ = nullptr;
};

}  // namespace engine
