#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "game/views/image_fill_view.h"

namespace flockguard {

// An image fill that moves to each new value over a short time. Its SetValue takes the value as
// given, without normalising it.
class TweenImageFillView final : public ImageFillView {
  FG_REFLECTED(TweenImageFillView, ImageFillView)

 public:
  using Completion = std::function<void()>;

  void OnDestroy() override;

  void SetValue(float value) override;
  void SetValue(float value, Completion onComplete);
  // Replaces a fill still moving; once there, tells the callbacks (or hides when full), then
  // `onComplete`.
  void SetValue(float value, float duration, Completion onComplete);
  void SetValueInstantly(float value);

 private:
  float duration_ = 0.3f;
  engine::Ease ease_ = engine::Ease::OutQuad;
  engine::TweenHandle tween_;
};

}  // namespace flockguard
