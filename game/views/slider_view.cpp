/*
 * Passes each value on to an optional slider; with none assigned the value is dropped.
 */
#include "game/views/slider_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/slider.h"

namespace flockguard {

FG_DEFINE_TYPE(SliderView) {
  type.Field("_slider", &SliderView::slider_);
}

void SliderView::InternalSetValue(float value) {
  if (slider_) slider_->set_value(value);
}

}  // namespace flockguard
