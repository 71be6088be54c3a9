#pragma once

#include <functional>
#include <string>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"

namespace engine {

class Object;
class Tween;

// A safe way to hold a tween: an id looked up in the current TweenManager. Once the tween has
// ended or was killed the handle reads inactive and its setters do nothing, so it may be kept
// and used freely. Setters chain: DOMove(t, end, 1).SetEase(Ease::Linear).SetLoops(2).
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(int id) : id_(id) {}

  int id() const { return id_; }
  bool IsActive() const { return Get() != nullptr; }
  // Started means past its delay.
  bool IsPlaying() const;

  TweenHandle& SetEase(Ease ease);
  // A custom shape: progress in, eased progress out, over [0, 1].
  TweenHandle& SetEase(AnimationCurve curve);
  // Seconds before the tween starts (and reads its start value).
  TweenHandle& SetDelay(float seconds);
  // The number of passes from start to end; -1 for endless.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  // Runs on real time (unaffected by the time scale) in the current update type.
  TweenHandle& SetUpdate(bool ignoreTimeScale);
  // The end value is an offset from the start value. Read when the tween starts.
  TweenHandle& SetRelative(bool relative = true);
  TweenHandle& SetId(std::string id);
  // The object Tweens::Kill(object) finds this tween by.
  TweenHandle& SetTarget(Object& target);
  // After every update of the value, the last one included.
  TweenHandle& OnUpdate(std::function<void()> callback);
  // Once, when the last loop ends or when killed with completing. Never for a gone target.
  TweenHandle& OnComplete(std::function<void()> callback);
  // Once, whenever the tween ends, for any reason. The target may be gone by then: do not touch it.
  TweenHandle& OnKill(std::function<void()> callback);

  void Kill(bool complete = false);
  void Complete() { Kill(true); }

 private:
  Tween* Get() const;
  int id_ = 0;
};

}  // namespace engine
