/*
 * Animates the image's fill towards a value and reports it on arrival. The SetValue overloads all
 * end in the one that takes a duration, which kills the tween in progress before starting another,
 * so two never drive the fill at once.
 */
#include "game/views/tween_image_fill_view.h"

#include <utility>

#include "engine/reflect/type_builder.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"

namespace flockguard {

FG_DEFINE_TYPE(TweenImageFillView) {
  type.Field("_duration", &TweenImageFillView::duration_)
      .Field("_ease", &TweenImageFillView::ease_)
      .Method("SetValueInstantly", &TweenImageFillView::SetValueInstantly);
}

void TweenImageFillView::OnDestroy() {
  tween_.Kill();
}

void TweenImageFillView::SetValue(float value) {
  SetValue(value, duration_, {});
}

void TweenImageFillView::SetValue(float value, Completion onComplete) {
  SetValue(value, duration_, std::move(onComplete));
}

void TweenImageFillView::SetValue(float value, float duration, Completion onComplete) {
  tween_.Kill();
  // With no image, neither the callbacks nor `onComplete` run.
  if (!fillingImage) return;
  // The completion holds this Ref instead of a bare `this`, so it can tell when the view is gone.
  const engine::Ref<TweenImageFillView> self(this);
  tween_ = engine::DOFillAmount(
               *fillingImage, [](const engine::Image& image) { return image.fillAmount; },
               [](engine::Image& image, float fill) { image.fillAmount = fill; }, value, duration)
               .SetEase(ease_)
               .OnComplete([self, value, onComplete = std::move(onComplete)] {
                 if (!self) return;
                 self->OnValueChanged(value);
                 // Still runs when a full value has just hidden the view.
                 if (onComplete) onComplete();
               });
}

void TweenImageFillView::SetValueInstantly(float value) {
  // A tween left running would overwrite the fill set below.
  tween_.Kill();
  InternalSetValue(value);
  OnValueChanged(value);
}

}  // namespace flockguard
