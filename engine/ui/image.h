#pragma once

#include <memory>

#include "engine/reflect/enum_table.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Filled };
FG_ENUM(ImageType, Simple, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
FG_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// fillOrigin values per method:
//   Horizontal: 0 left, 1 right.  Vertical: 0 bottom, 1 top.
//   Radial90: the corner, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180: the edge whose middle is the centre, 0 bottom, 1 left, 2 top, 3 right.
//   Radial360: where the sweep starts from the middle, 0 bottom, 1 right, 2 top, 3 left.

// A sprite (or plain colour without one) stretched over the rectangle, whole or partly filled.
class Image final : public Graphic {
  FG_REFLECTED(Image, Graphic)

 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;  // 0 to 1

  void Populate(ScreenDrawList& list) const override;
};

}  // namespace engine
