#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture2D;

// A texture drawn over the rectangle through `uvRect` (x, y, width, height in texture space).
class RawImage final : public Graphic {
  FG_REFLECTED(RawImage, Graphic)

 public:
  std::shared_ptr<Texture2D> texture;
  Vector4 uvRect{0, 0, 1, 1};

  void Populate(ScreenDrawList& list) const override;
};

}  // namespace engine
