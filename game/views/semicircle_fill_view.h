#pragma once

#include "game/views/circle_fill_view.h"

namespace flockguard {

// An image fill that sweeps half a circle.
class SemicircleFillView : public CircleFillView {
  FG_REFLECTED(SemicircleFillView, CircleFillView)

 protected:
  void PrepareImage(engine::Image& image) override;
};

}  // namespace flockguard
