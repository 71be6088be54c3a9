/*
 * Encodes a canvas as a PNG in memory, gathering the encoder's output through a callback.
 */
#include "apps/artgen/png_writer.h"

#include <stb_image_write.h>

namespace flockguard::artgen {
namespace {

// `context` is the vector EncodePng passes as &png. Output may come in several pieces, so each is
// added at the end.
void Append(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Canvas& canvas) {
  const std::vector<std::uint8_t> pixels = canvas.ToRgba8();
  std::vector<std::uint8_t> png;
  stbi_write_png_to_func(Append, &png, canvas.width(), canvas.height(), 4, pixels.data(),
                         canvas.width() * 4);
  return png;
}

}  // namespace flockguard::artgen
