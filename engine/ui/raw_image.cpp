/*
 * Draws a texture, or a chosen part of it, as one quad over the element's rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/screen_draw_list.h"
#include "engine/render/texture2d.h"

namespace engine {

FG_DEFINE_TYPE(RawImage) {
  type.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Populate(ScreenDrawList& list) const {
  const Rect r = screenRect();
  if (r.width <= 0 || r.height <= 0) return;
  // Converts position and size to corners: (0.25, 0, 0.5, 1) becomes (0.25, 0, 0.75, 1).
  const Vector4 uv(uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w);
  list.AddQuad(texture, r.MinMax(), uv, DrawColor());
}

}  // namespace engine
