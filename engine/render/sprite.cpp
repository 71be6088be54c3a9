/*
 * Registers a sprite's fields for reflection, builds sprites in code and converts their pixel
 * rectangle to texture coordinates.
 */
#include "engine/render/sprite.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture2d.h"

namespace engine {

FG_DEFINE_TYPE(Sprite) {
  type.Field("texture", &Sprite::texture)
      .Field("rect", &Sprite::rect)
      .Field("pivot", &Sprite::pivot)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Vector4& rect,
                                       const Vector2& pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  return sprite;
}

Vector4 Sprite::uvRect() const {
  // Without a texture size there is nothing to divide by, so the full range stands in.
  if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // z and w are sizes, so the far corner is a sum: rect (32, 0, 32, 64) on a 128 x 64 texture
  // gives (0.25, 0, 0.5, 1).
  return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

}  // namespace engine
