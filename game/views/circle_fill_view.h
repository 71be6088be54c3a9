#pragma once

#include "game/views/image_fill_view.h"

namespace flockguard {

// An image fill that sweeps the whole circle.
class CircleFillView : public ImageFillView {
  FG_REFLECTED(CircleFillView, ImageFillView)

 protected:
  void PrepareImage(engine::Image& image) override;
};

}  // namespace flockguard
