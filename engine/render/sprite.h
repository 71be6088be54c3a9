#pragma once

#include <memory>

#include "engine/math/types.h"
#include "engine/reflect/asset.h"

namespace engine {

class Texture2D;

// A rectangle of a texture, drawn by images. A .png loaded as a Sprite covers the whole picture.
class Sprite final : public Asset {
  FG_REFLECTED(Sprite, Asset)

 public:
  // `rect` in texture pixels (x, y from the bottom-left, width, height); `pivot` from 0 to 1.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Vector4& rect,
                                        const Vector2& pivot = {0.5f, 0.5f});

  std::shared_ptr<Texture2D> texture;
  Vector4 rect{0, 0, 0, 0};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // The rect in texture coordinates: (u min, v min, u max, v max).
  Vector4 uvRect() const;
};

}  // namespace engine
