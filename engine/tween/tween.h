#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_options.h"

namespace engine {

// One running interpolation, owned by the TweenManager. Game code holds a TweenHandle instead:
// a tween is freed soon after it ends.
class Tween {
 public:
  Tween(int id, Object* target, float duration, std::unique_ptr<TweenDriver> driver);

  int id() const { return id_; }
  // The object whose tweens Tweens::Kill(object) finds; null when gone or never set.
  Object* target() const { return target_.get(); }
  void SetTarget(Object* target);
  // A tween made for an object that has since been destroyed: it must end without touching it.
  bool targetGone() const { return hasTarget_ && !target_; }
  float duration() const { return duration_; }
  bool started() const { return started_; }

  // Settings; each may change at any time, except `relative`, read when the tween starts.
  Ease ease = Ease::OutQuad;
  std::optional<AnimationCurve> curve;  // replaces `ease` when set
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;
  bool relative = false;
  std::string stringId;
  std::function<void()> onUpdate, onComplete, onKill;

  // Advances by `seconds` and sets the value. True when the last loop has just ended (the end
  // value is then set).
  bool Advance(double seconds);
  // Sets the value the tween would have when it ends normally (an endless one: the end of its
  // current loop).
  void GotoEnd();

  bool killed = false;

 private:
  void Start();
  float Eased(float t) const;
  // Sets the value at `t` of loop number `loop` (0-based).
  void ApplyLoop(int loop, float t);

  int id_;
  Ref<Object> target_;
  bool hasTarget_;
  float duration_;
  std::unique_ptr<TweenDriver> driver_;
  bool started_ = false;
  double waited_ = 0;   // time spent in the delay
  double elapsed_ = 0;  // time since the start, across loops
};

}  // namespace engine
