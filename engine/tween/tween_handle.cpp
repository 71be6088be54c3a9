/*
 * Looks a tween up by id on each call and changes it if it is still live. Get returns null for the
 * default id, without a manager or once the tween has ended; the setters then change nothing and
 * still return the handle for chaining.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/tween_manager.h"

namespace engine {

Tween* TweenHandle::Get() const {
  if (id_ == 0 || !TweenManager::HasCurrent()) return nullptr;
  return TweenManager::Current().Find(id_);
}

bool TweenHandle::IsPlaying() const {
  const Tween* tween = Get();
  return tween != nullptr && tween->started();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* tween = Get()) {
    tween->ease = ease;
    // A set curve takes precedence over ease in Tween::Eased, so it must go for the new ease to
    // show.
    tween->curve.reset();
  }
  return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
  if (Tween* tween = Get()) tween->curve = std::move(curve);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Tween* tween = Get()) tween->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (Tween* tween = Get()) {
    tween->loops = loops;
    tween->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (Tween* tween = Get()) {
    tween->ignoreTimeScale = ignoreTimeScale;
    if (tween->updateType != type) {
      // The new type must be stored first, since Relocate reads it to choose the list the tween
      // moves to.
      tween->updateType = type;
      TweenManager::Current().Relocate(*tween);
    }
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
  if (Tween* tween = Get()) tween->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (Tween* tween = Get()) tween->relative = relative;
  return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
  if (Tween* tween = Get()) tween->stringId = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::SetTarget(Object& target) {
  // Changes which object Kill finds the tween by and whose destruction ends it; the driver keeps
  // moving the object it was built with.
  if (Tween* tween = Get()) tween->SetTarget(&target);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  // Replaces an earlier callback, since a tween holds one of each kind.
  if (Tween* tween = Get()) tween->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (Tween* tween = Get()) tween->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
  if (Tween* tween = Get()) tween->onKill = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (Tween* tween = Get()) TweenManager::Current().Kill(*tween, complete);
}

}  // namespace engine
