/*
 * Turns elapsed time into a loop number and eased progress for the driver. Advance first uses up
 * the delay, then calls Start, which lets the driver read its start value before the first
 * ApplyLoop.
 */
#include "engine/tween/tween.h"

#include <cmath>

namespace engine {

Tween::Tween(int id, Object* target, float duration, std::unique_ptr<TweenDriver> driver)
    : id_(id),
      target_(target),
      hasTarget_(target != nullptr),
      duration_(duration),
      driver_(std::move(driver)) {}

void Tween::SetTarget(Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr;
}

void Tween::Start() {
  started_ = true;
  driver_->Begin(relative);
}

float Tween::Eased(float t) const {
  if (curve) return curve->Evaluate(t);
  return EaseValue(ease, t);
}

void Tween::ApplyLoop(int loop, float t) {
  switch (loopType) {
    case LoopType::Restart:
      driver_->Apply(Eased(t), 0);
      break;
    case LoopType::Yoyo:
      // Odd loops run backwards: with two loops, the last one at t = 1 applies Eased(0), back at
      // the start.
      driver_->Apply(Eased(loop % 2 == 0 ? t : 1 - t), 0);
      break;
    case LoopType::Incremental:
      driver_->Apply(Eased(t), loop);
      break;
  }
}

bool Tween::Advance(double seconds) {
  if (!started_) {
    waited_ += seconds;
    if (waited_ < delay) return false;
    // What passed beyond the delay already counts.
    seconds = waited_ - delay;
    Start();
  }
  elapsed_ += seconds;
  const int lastLoop = loops < 0 ? -1 : std::max(loops, 1) - 1;
  // Without a positive duration the end value is set at once; an endless tween sets it on each
  // call and never finishes.
  if (!(duration_ > 0)) {
    ApplyLoop(std::max(lastLoop, 0), 1);
    return lastLoop >= 0;
  }
  const double passes = elapsed_ / duration_;
  const auto loop = static_cast<int>(std::floor(passes));
  // With duration 2 and three loops, elapsed 5 gives passes 2.5, so loop 2 at 0.5; at elapsed 6,
  // loop 3 is past the last one and the tween ends.
  if (lastLoop >= 0 && loop > lastLoop) {
    ApplyLoop(lastLoop, 1);
    return true;
  }
  ApplyLoop(loop, static_cast<float>(passes - loop));
  return false;
}

void Tween::GotoEnd() {
  if (!started_) Start();
  int loop = loops < 0 ? 0 : std::max(loops, 1) - 1;
  if (loops < 0 && duration_ > 0) loop = static_cast<int>(std::floor(elapsed_ / duration_));
  ApplyLoop(loop, 1);
}

}  // namespace engine
