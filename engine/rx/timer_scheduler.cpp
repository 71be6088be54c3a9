/*
 * Keeps a world's one-shot timers in a list and runs the due ones from a stage callback that the
 * constructor registers. The newest scheduler becomes the current one, and a list of live
 * schedulers lets a timer be cancelled by id alone. Cancelling or firing a timer empties its
 * callback but leaves its entry in place; FireDue sweeps such entries after its pass, so positions
 * hold while callbacks run.
 */
#include "engine/rx/timer_scheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {

TimerScheduler* currentTimerScheduler = nullptr;
std::vector<TimerScheduler*> live;
// Unique across schedulers, so a subscription of an older world never cancels a newer timer.
int nextTimerId = 1;

}  // namespace

TimerScheduler::TimerScheduler(World& world) : world_(world), previous_(currentTimerScheduler) {
  currentTimerScheduler = this;
  live.push_back(this);
  stageCallback_ = world.AddStageCallback(FrameStage::Timers, [this] { FireDue(); });
}

TimerScheduler::~TimerScheduler() {
  // The stage callback captured `this`, so it must not outlast the scheduler.
  world_.RemoveStageCallback(stageCallback_);
  if (currentTimerScheduler == this) currentTimerScheduler = previous_;
  std::erase(live, this);
}

TimerScheduler& TimerScheduler::Current() {
  if (currentTimerScheduler == nullptr) throw std::logic_error("no TimerScheduler exists");
  return *currentTimerScheduler;
}

bool TimerScheduler::HasCurrent() {
  return currentTimerScheduler != nullptr;
}

double TimerScheduler::Now(bool realTime) const {
  const Clock& clock = world_.clock();
  return realTime ? clock.unscaledTime : clock.time;
}

int TimerScheduler::Schedule(double seconds, bool realTime, std::function<void()> callback) {
  const int id = nextTimerId++;
  // A negative delay counts as 0. `due` is a time on the chosen clock: 2 seconds asked for at 10
  // gives 12.
  timers_.push_back({id, realTime, Now(realTime) + std::max(seconds, 0.0), std::move(callback)});
  return id;
}

void TimerScheduler::Cancel(int id) {
  auto timer =
      std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
  // Emptied, not erased: a timer callback may cancel others while FireDue is walking the list by
  // index.
  if (timer != timers_.end()) timer->callback = nullptr;
}

void TimerScheduler::CancelAnywhere(int id) {
  for (TimerScheduler* scheduler : live)
    scheduler->Cancel(id);
}

std::size_t TimerScheduler::pending() const {
  return static_cast<std::size_t>(std::count_if(
      timers_.begin(), timers_.end(), [](const Timer& t) { return t.callback != nullptr; }));
}

void TimerScheduler::FireDue() {
  // Timers started by callbacks wait for the next frame; those cancelled meanwhile never fire.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!timers_[i].callback || Now(timers_[i].realTime) < timers_[i].due) continue;
    // Moved out before the call, because a callback that schedules a timer can reallocate the
    // vector. The empty slot also marks this timer as fired.
    std::function<void()> callback = std::move(timers_[i].callback);
    timers_[i].callback = nullptr;
    // An exception ends just this callback; the remaining due timers and the sweep still run.
    try {
      callback();
    } catch (const std::exception& error) {
      Log::Error("Exception in a timer callback: {}", error.what());
    } catch (...) {
      Log::Error("Exception in a timer callback: unknown exception");
    }
  }
  std::erase_if(timers_, [](const Timer& t) { return !t.callback; });
}

}  // namespace engine
