#include "game/toolkit/animation_trigger_provider.h"

#include <utility>

#include "engine/reflect/type_builder.h"

namespace flockguard {
namespace {

// Forgets the callback before running it, so a callback that calls Init again keeps the new one.
void RunOnce(TriggerProvider::Callback& stored) {
  TriggerProvider::Callback callback = std::exchange(stored, nullptr);
  if (callback) callback();
}

}  // namespace

FG_DEFINE_TYPE(AnimationTriggerProvider) {
  type.Method("OnStarted", &AnimationTriggerProvider::OnStarted)
      .Method("OnCompleted", &AnimationTriggerProvider::OnCompleted);
}

void AnimationTriggerProvider::Init(Callback onStarted, Callback onCompleted) {
  started_ = std::move(onStarted);
  completed_ = std::move(onCompleted);
  OnStarted();
}

void AnimationTriggerProvider::OnStarted() {
  RunOnce(started_);
}

void AnimationTriggerProvider::OnCompleted() {
  RunOnce(completed_);
}

}  // namespace flockguard
