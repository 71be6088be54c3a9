#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object_handle.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;

struct RoutineState {
  std::uint64_t id = 0;
  ObjectHandle owner;
  std::string ownerLabel;  // for log messages after the owner is gone
  std::string tag;         // Invoke's method name; empty for plain routines
  Routine root;
  std::coroutine_handle<> top;  // innermost routine of the nested chain, the one to resume
  RoutineWait wait;
  std::int64_t issuedFrame = 0;
  std::uint64_t issuedPass = 0;
  bool running = false;
  bool finished = false;
};

// Identifies a started routine for StopRoutine. 0 means none.
using RoutineId = std::uint64_t;

// Runs routines at the resume points of the frame: after fixed steps, after Update, at the end
// of the frame. Routines resume in the order they were started.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait.
  RoutineId Start(const Behaviour& owner, Routine routine, std::string tag = {});
  void Stop(RoutineId id);
  void StopAll(ObjectHandle owner);
  void StopTagged(ObjectHandle owner, std::string_view tag);
  bool HasTagged(ObjectHandle owner, std::string_view tag) const;
  // Tagged routines are Invoke timers; plain routines have no tag.
  void StopAllTagged(ObjectHandle owner);
  bool HasAnyTagged(ObjectHandle owner) const;
  std::size_t activeCount() const;
  // Destroys every routine's frame without running it further.
  void Clear();

  void ResumeFrameWaits();
  void ResumeEndOfFrame();
  void ResumeFixedStep();

 private:
  template <typename Ready>
  void Pass(Ready ready);
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Sweep();

  const Clock& clock_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  RoutineId nextId_ = 1;
  std::uint64_t pass_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
