/*
 * Forwards static calls from game code to whichever TweenManager is current at the time of the
 * call; no state is kept here, so another manager's tweens are neither counted nor killed.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_manager.h"

namespace engine {

int Tweens::Kill(const Object& target, bool complete) {
  return TweenManager::Current().Kill(target, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
  return TweenManager::Current().Kill(id, complete);
}

int Tweens::KillAll(bool complete) {
  return TweenManager::Current().KillAll(complete);
}

bool Tweens::IsTweening(const Object& target) {
  return TweenManager::Current().IsTweening(target);
}

std::size_t Tweens::Count() {
  return TweenManager::Current().count();
}

}  // namespace engine
