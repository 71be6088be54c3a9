// The order of one frame. Tests log it; keep this file and that order in step.
#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

void World::Step(double realDeltaSeconds) {
  if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0) realDeltaSeconds = 0;
  // 1. Platform events become this frame's input.
  RunStage(FrameStage::Input);

  // 2. Time advances; fixed steps catch up with game time.
  const float unscaled =
      static_cast<float>(std::min<double>(realDeltaSeconds, clock_.maximumDeltaTime));
  clock_.realtime += realDeltaSeconds;
  clock_.unscaledDeltaTime = unscaled;
  clock_.unscaledTime += unscaled;
  clock_.deltaTime = unscaled * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;
  RunFixedSteps();

  // 3. Start, once, for behaviours enabled since the last frame.
  RunPendingStarts();
  // 4.
  ForEachStarted("Update", &Behaviour::Update, BehaviourCallback::Update);
  // 5. Routines waiting for a frame, a time or a condition; Invoke timers are routines too.
  routines_.ResumeFrameWaits();
  RunStage(FrameStage::Timers);
  // 6.
  RunStage(FrameStage::Tweens);
  RunStage(FrameStage::Animation);
  // 7.
  ForEachStarted("LateUpdate", &Behaviour::LateUpdate, BehaviourCallback::LateUpdate);
  RunStage(FrameStage::LateTweens);
  // 8.
  RunStage(FrameStage::Visibility);
  RunStage(FrameStage::Render);
  routines_.ResumeEndOfFrame();
  // 9. Deferred destruction, then scene loads (whose unloading may destroy more).
  FlushDestroyed();
  auto tasks = endOfFrameTasks_;
  for (auto& task : tasks)
    task.callback();
  FlushDestroyed();
}

void World::RunFixedSteps() {
  const float step = clock_.fixedDeltaTime;
  if (!(step > 0)) return;
  fixedAccumulator_ += clock_.deltaTime;
  // A small tolerance keeps float drift from losing a step on exact multiples.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    clock_.fixedTime += step;
    clock_.inFixedStep = true;
    ForEachStarted("FixedUpdate", &Behaviour::FixedUpdate, BehaviourCallback::FixedUpdate);
    RunStage(FrameStage::FixedStep);
    routines_.ResumeFixedStep();
    RunStage(FrameStage::Physics);
    clock_.inFixedStep = false;
  }
}

void World::RunPendingStarts() {
  // Behaviours enabled by a Start wait for the next frame's pass.
  auto pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  for (const Ref<Behaviour>& ref : pending) {
    Behaviour* behaviour = ref.get();
    if (behaviour == nullptr) continue;
    behaviour->startQueued_ = false;
    // One disabled meanwhile is queued again when it is next enabled.
    if (!behaviour->live_ || behaviour->started_) continue;
    behaviour->started_ = true;
    Call(*behaviour, "Start", &Behaviour::Start);
  }
}

void World::ForEachStarted(const char* name, void (Behaviour::*method)(),
                           BehaviourCallback callback) {
  ++dispatchDepth_;
  // Behaviours added meanwhile are appended; they have not started, so they wait.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* behaviour = behaviours_[i];
    if (behaviour != nullptr && behaviour->live_ && behaviour->started_ &&
        behaviour->Implements(callback))
      Call(*behaviour, name, method);
  }
  --dispatchDepth_;
  CompactBehaviours();
}

void World::RunStage(FrameStage stage) {
  auto& entries = stages_[static_cast<std::size_t>(stage)];
  if (entries.empty()) return;
  // Callbacks may add or remove stage callbacks.
  auto snapshot = entries;
  for (auto& entry : snapshot) {
    try {
      entry.callback();
    } catch (const std::exception& error) {
      Log::Error("Exception in a frame stage callback: {}", error.what());
    }
  }
}

}  // namespace engine
