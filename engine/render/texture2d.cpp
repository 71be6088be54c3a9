/*
 * Holds an image as one byte array, four bytes a pixel and row after row, and decodes, reads or
 * edits it. The array's length matches width and height through each change, so the pixel
 * accessors need no check beyond the coordinates. LoadImage raises the version itself, while
 * SetPixel and SetPixels leave that to Apply, so many edits can count as one change.
 */
#include "engine/render/texture2d.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Texture2D) {
  type.Field("name", &Texture2D::name)
      .Field("filterMode", &Texture2D::filterMode)
      .Field("wrapMode", &Texture2D::wrapMode);
}

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 255) {}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& encoded, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // Image files decode top row first; the flip puts row 0 at the bottom. The setting belongs to
  // the calling thread, so it is made on each load.
  stbi_set_flip_vertically_on_load_thread(1);
  // The final 4 asks for RGBA whatever the file holds, which is why the copy below ignores
  // `channels`.
  stbi_uc* decoded =
      stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
  if (decoded == nullptr) {
    error = stbi_failure_reason();
    return false;
  }
  width_ = w;
  height_ = h;
  pixels_.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(decoded);
  ++version_;
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (width_ == 0 || height_ == 0) return colors::clear;
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Pixel (2, 1) of an image 4 wide starts at byte (1 * 4 + 2) * 4 = 24.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)) *
                         4;
  return Color(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  // Writes outside the image are dropped, unlike reads, which clamp to the edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)) *
                         4;
  // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
  for (int c = 0; c < 4; ++c)
    pixels_[at + static_cast<std::size_t>(c)] =
        static_cast<std::uint8_t>(std::lround(Clamp01(color[c]) * 255.0f));
}

bool Texture2D::SetPixels(std::vector<std::uint8_t> rgba) {
  if (rgba.size() != pixels_.size()) {
    Log::Error("Texture '{}': {} bytes given for {} x {} pixels", name, rgba.size(), width_,
               height_);
    return false;
  }
  pixels_ = std::move(rgba);
  return true;
}

const std::shared_ptr<Texture2D>& Texture2D::White() {
  // Built on the first call and shared by all callers, so an edit to it shows everywhere.
  static const std::shared_ptr<Texture2D> white = [] {
    auto made = std::make_shared<Texture2D>(1, 1);
    made->name = "White";
    return made;
  }();
  return white;
}

}  // namespace engine
