#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace flockguard::artgen {

// An RGBA picture, row 0 at the top, kept premultiplied in floats so layers blend without
// rounding. Fully transparent pixels take the matte colour: a texture filtered at a shape's edge
// then mixes in that colour rather than black.
class Canvas {
 public:
  Canvas(int width, int height, const glm::vec3& matte);

  int width() const { return width_; }
  int height() const { return height_; }

  // Lays `colour` (straight alpha) over pixel (x, y), weighted by `coverage` from 0 to 1.
  void Blend(int x, int y, const glm::vec4& colour, float coverage);
  // Straight-alpha colour of pixel (x, y); outside the picture, of the nearest edge pixel.
  glm::vec4 Pixel(int x, int y) const;
  // 8 bits a channel, straight alpha, rows from the top.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  int width_;
  int height_;
  glm::vec3 matte_;
  std::vector<glm::vec4> premultiplied_;
};

}  // namespace flockguard::artgen
