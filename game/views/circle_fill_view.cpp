/*
 * Turns the base image fill into a radial one.
 */
#include "game/views/circle_fill_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"

namespace flockguard {

FG_DEFINE_TYPE(CircleFillView) {}

void CircleFillView::PrepareImage(engine::Image& image) {
  // The base prepares the image first, so the fill method set below is the one that stands.
  ImageFillView::PrepareImage(image);
  image.fillMethod = engine::FillMethod::Radial360;
}

}  // namespace flockguard
