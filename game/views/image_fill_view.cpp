/*
 * Writes the value to the fill of an optional image, which Awake first switches to the filled
 * type.
 */
#include "game/views/image_fill_view.h"

#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"

namespace flockguard {

FG_DEFINE_TYPE(ImageFillView) {
  type.Field("FillingImage", &ImageFillView::fillingImage);
}

void ImageFillView::Awake() {
  if (fillingImage) PrepareImage(*fillingImage);
}

void ImageFillView::PrepareImage(engine::Image& image) {
  image.type = engine::ImageType::Filled;
}

void ImageFillView::Clear() {
  // Emptied directly first, since an overriding SetValue may take time to reach 0, as the tweened
  // one does.
  if (fillingImage) fillingImage->fillAmount = 0;
  SetValue(0);
}

void ImageFillView::InternalSetValue(float value) {
  if (fillingImage) fillingImage->fillAmount = value;
}

void ImageFillView::OnValueChanged(float value) {
  // Compared with a tolerance, so a value that misses 1 by rounding still counts as full.
  if (engine::Approximately(value, 1)) {
    Disable();
    return;
  }
  DirectionalFloatView::OnValueChanged(value);
}

}  // namespace flockguard
