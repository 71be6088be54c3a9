/*
 * Keeps started routines in a list and resumes each one when its recorded wait is met. Start runs
 * a routine up to its first wait; later the three Resume passes pick the ready ones, and Resume
 * runs them and notes the frame and pass in which they suspended again. Ending takes two steps:
 * Finish marks the entry and drops its coroutine frame, then Sweep erases marked entries once no
 * pass or routine is running. This lets routines start and stop others, or themselves, while the
 * list is being walked.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

void RoutineScheduler::Clear() {
  while (!routines_.empty())
    routines_.pop_back();
}

RoutineId RoutineScheduler::Start(const Behaviour& owner, Routine routine, std::string tag) {
  if (!routine.valid()) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->owner = owner.handle();
  state->ownerLabel = fmt::format("{} of '{}'", owner.GetType().name(), owner.name());
  state->tag = std::move(tag);
  state->root = std::move(routine);
  // Must be set before the first resume, since waits and nested routines reach the entry through
  // the promise.
  state->root.handle().promise().state = state.get();
  state->top = state->root.handle();
  RoutineState& started = *state;
  routines_.push_back(std::move(state));
  // Read before Resume, which can finish a short routine and free its entry.
  const RoutineId id = started.id;
  Resume(started);
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  // Index loops: a stopped routine's locals may start or stop routines as they are destroyed.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->id == id && !routines_[i]->finished) Finish(*routines_[i]);
  }
  Sweep();
}

void RoutineScheduler::StopAll(ObjectHandle owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner == owner && !routines_[i]->finished) Finish(*routines_[i]);
  }
  Sweep();
}

void RoutineScheduler::StopTagged(ObjectHandle owner, std::string_view tag) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& state = *routines_[i];
    if (state.owner == owner && state.tag == tag && !state.finished) Finish(state);
  }
  Sweep();
}

void RoutineScheduler::StopAllTagged(ObjectHandle owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& state = *routines_[i];
    if (state.owner == owner && !state.tag.empty() && !state.finished) Finish(state);
  }
  Sweep();
}

bool RoutineScheduler::HasAnyTagged(ObjectHandle owner) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& state) {
    return !state->finished && state->owner == owner && !state->tag.empty();
  });
}

bool RoutineScheduler::HasTagged(ObjectHandle owner, std::string_view tag) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& state) {
    return !state->finished && state->owner == owner && state->tag == tag;
  });
}

// Finished entries may stay listed until a sweep is possible, so they are left out of the count.
std::size_t RoutineScheduler::activeCount() const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(), [](const auto& state) { return !state->finished; }));
}

template <typename Ready>
void RoutineScheduler::Pass(Ready ready) {
  ++pass_;
  ++passDepth_;
  // Routines started during the pass are appended and wait for a later one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Entries live on the heap, so this reference survives push_back growing the vector.
    RoutineState& state = *routines_[i];
    if (!state.finished && ready(state)) Resume(state);
  }
  --passDepth_;
  Sweep();
}

void RoutineScheduler::ResumeFrameWaits() {
  Pass([this](RoutineState& state) {
    // A wait issued in frame 10 is first considered in frame 11, so even WaitSeconds(0) gives up
    // the rest of its frame.
    if (state.issuedFrame >= clock_.frameCount) return false;
    switch (state.wait.kind) {
      case RoutineWait::Kind::NextFrame:
        return true;
      case RoutineWait::Kind::Seconds:
        return clock_.time >= state.wait.until;
      case RoutineWait::Kind::Realtime:
        return clock_.realtime >= state.wait.until;
      case RoutineWait::Kind::Until:
        return state.wait.condition && state.wait.condition();
      default:
        return false;
    }
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Pass increments pass_ before testing, so this is the number of the coming pass; waits issued
  // during it carry the same number and are held over.
  const std::uint64_t pass = pass_ + 1;
  Pass([pass](RoutineState& state) {
    return state.wait.kind == RoutineWait::Kind::EndOfFrame && state.issuedPass < pass;
  });
}

void RoutineScheduler::ResumeFixedStep() {
  const std::uint64_t pass = pass_ + 1;
  Pass([pass](RoutineState& state) {
    return state.wait.kind == RoutineWait::Kind::FixedStep && state.issuedPass < pass;
  });
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  try {
    state.top.resume();
  } catch (const std::exception& error) {
    // Only a throwing destructor of a routine's local can get here; the promise keeps the rest.
    Log::Error("Exception in routine of {}: {}", state.ownerLabel, error.what());
  }
  state.running = false;
  state.issuedFrame = clock_.frameCount;
  state.issuedPass = pass_;
  if (state.finished) {
    // Stopped from inside itself: its frame can go now that it is suspended.
    state.root = Routine();
    Sweep();
    return;
  }
  // top may be a nested routine; only the root being done means that the whole chain has ended.
  Routine::Handle root = state.root.handle();
  if (root.done()) {
    if (auto exception = root.promise().exception) {
      try {
        std::rethrow_exception(exception);
      } catch (const std::exception& error) {
        Log::Error("Exception in routine of {}: {}", state.ownerLabel, error.what());
      } catch (...) {
        Log::Error("Exception in routine of {}: unknown exception", state.ownerLabel);
      }
    }
    Finish(state);
    // May free state, so nothing may use it afterwards.
    Sweep();
  }
}

void RoutineScheduler::Finish(RoutineState& state) {
  // Marked before the frame goes, because destructors of its locals may call Stop again and must
  // find it finished.
  state.finished = true;
  // A running routine is on the call stack; Resume releases its frame when it returns.
  if (!state.running) state.root = Routine();
}

void RoutineScheduler::Sweep() {
  // Erasing during a pass would shift the indices Pass is walking.
  if (passDepth_ > 0) return;
  // A running entry is still in use by Resume further up the stack.
  if (std::any_of(routines_.begin(), routines_.end(),
                  [](const auto& state) { return state->running; }))
    return;
  std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

}  // namespace engine
