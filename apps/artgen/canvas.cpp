/*
 * Composites layers into a picture held as premultiplied floats. Blend puts each new colour over
 * what is already stored, so layers must arrive from the bottom up. Pixel divides the alpha back
 * out, and ToRgba8 reads through Pixel, so values are rounded to bytes only once, at the end.
 */
#include "apps/artgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace flockguard::artgen {
namespace {

// Rounds to the nearest step instead of truncating: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Canvas::Canvas(int width, int height, const glm::vec3& matte)
    : width_(width), height_(height), matte_(matte) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a canvas needs a positive size");
  premultiplied_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                        glm::vec4(0));
}

void Canvas::Blend(int x, int y, const glm::vec4& colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float alpha = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  if (alpha <= 0) return;
  glm::vec4& pixel = premultiplied_[static_cast<std::size_t>(y) * width_ + x];
  // Half-covered opaque white over a clear pixel stores 0.5 in all four channels; a second such
  // layer gives 0.5 + 0.5 * 0.5 = 0.75.
  pixel = glm::vec4(glm::vec3(colour) * alpha, alpha) + pixel * (1 - alpha);
}

glm::vec4 Canvas::Pixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const glm::vec4& pixel = premultiplied_[static_cast<std::size_t>(y) * width_ + x];
  // With no alpha there is no colour to recover, and the division below would be 0 / 0.
  if (pixel.a <= 0) return glm::vec4(matte_, 0);
  return glm::vec4(glm::vec3(pixel) / pixel.a, pixel.a);
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(premultiplied_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const glm::vec4 colour = Pixel(x, y);
      // A pixel that rounds to no alpha shows nothing, so it carries the matte as well.
      const bool invisible = ToByte(colour.a) == 0;
      const glm::vec3 rgb = invisible ? matte_ : glm::vec3(colour);
      bytes.insert(bytes.end(), {ToByte(rgb.r), ToByte(rgb.g), ToByte(rgb.b), ToByte(colour.a)});
    }
  }
  return bytes;
}

}  // namespace flockguard::artgen
