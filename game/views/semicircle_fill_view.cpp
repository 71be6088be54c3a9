/*
 * Sets the image up for a 180-degree radial fill.
 */
#include "game/views/semicircle_fill_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"

namespace flockguard {

FG_DEFINE_TYPE(SemicircleFillView) {}

void SemicircleFillView::PrepareImage(engine::Image& image) {
  // Names ImageFillView directly, bypassing any override in CircleFillView, so the fill method is
  // chosen here alone.
  ImageFillView::PrepareImage(image);
  image.fillMethod = engine::FillMethod::Radial180;
}

}  // namespace flockguard
