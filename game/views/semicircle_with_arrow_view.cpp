#include "game/views/semicircle_with_arrow_view.h"

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(SemicircleWithArrowView) {
  type.Field("_arrow", &SemicircleWithArrowView::arrow_)
      .Field("_maximumAngle", &SemicircleWithArrowView::maximumAngle_)
      .Field("_initialAngles", &SemicircleWithArrowView::initialAngles_);
}

void SemicircleWithArrowView::Awake() {
  if (arrow_) initialAngles_ = arrow_->localEulerAngles();
}

void SemicircleWithArrowView::InternalSetValue(float value) {
  if (!arrow_) return;
  const float from = initialAngles_.z + maximumAngle_;
  const float to = initialAngles_.z - maximumAngle_;
  // The angles it was made with, not read back from its rotation, which may spell them otherwise.
  arrow_->set_localEulerAngles({initialAngles_.x, initialAngles_.y, from + (to - from) * value});
}

}  // namespace flockguard
