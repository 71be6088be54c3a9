/*
 * Runs the registered animated behaviours once per animation stage of the world's frame. The
 * constructor hooks Evaluate into that stage and makes the system current; the destructor undoes
 * both. Behaviours may be added or removed while a pass runs, so the list keeps its positions
 * until the pass ends.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animated_behaviour.h"
#include "engine/core/guarded_call.h"
#include "engine/core/world.h"

namespace engine {
namespace {
AnimationSystem* currentAnimationSystem = nullptr;
}  // namespace

// The former current system is remembered, so systems can nest and the outer one returns when the
// inner one is destroyed.
AnimationSystem::AnimationSystem(World& world) : world_(world), previous_(currentAnimationSystem) {
  currentAnimationSystem = this;
  stageCallback_ = world.AddStageCallback(FrameStage::Animation, [this] { Evaluate(); });
}

AnimationSystem::~AnimationSystem() {
  world_.RemoveStageCallback(stageCallback_);
  if (currentAnimationSystem == this) currentAnimationSystem = previous_;
}

AnimationSystem& AnimationSystem::Current() {
  if (currentAnimationSystem == nullptr) throw std::logic_error("no AnimationSystem exists");
  return *currentAnimationSystem;
}

bool AnimationSystem::HasCurrent() {
  return currentAnimationSystem != nullptr;
}

void AnimationSystem::Add(AnimatedBehaviour& animated) {
  // Adding a behaviour twice keeps one entry, so it does not advance twice per frame.
  if (std::find(animated_.begin(), animated_.end(), &animated) == animated_.end())
    animated_.emplace_back(&animated);
}

void AnimationSystem::Remove(AnimatedBehaviour& animated) {
  auto found = std::find(animated_.begin(), animated_.end(), &animated);
  if (found == animated_.end()) return;
  // Erasing during a pass would shift later entries under Evaluate's index and skip one, so the
  // slot is only emptied.
  if (evaluating_) {
    found->reset();
  } else {
    animated_.erase(found);
  }
}

std::size_t AnimationSystem::count() const {
  return static_cast<std::size_t>(std::count_if(animated_.begin(), animated_.end(),
                                                [](const auto& a) { return a != nullptr; }));
}

void AnimationSystem::Evaluate() {
  const Clock& clock = world_.clock();
  evaluating_ = true;
  // Components enabled by an event of this pass start next frame.
  const std::size_t count = animated_.size();
  // Uses an index, since an Add during the pass can reallocate the vector and invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    AnimatedBehaviour* animated = animated_[i].get();
    if (animated == nullptr || !animated->isActiveAndEnabled()) continue;
    GuardedCall(*animated, "Evaluate",
                [&] { animated->Evaluate(clock.deltaTime, clock.unscaledDeltaTime); });
  }
  evaluating_ = false;
  std::erase_if(animated_, [](const Ref<AnimatedBehaviour>& a) { return a == nullptr; });
}

}  // namespace engine
