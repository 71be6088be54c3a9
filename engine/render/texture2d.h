#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/enum_table.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
FG_ENUM(FilterMode, Point, Bilinear)
enum class TextureWrapMode { Repeat, Clamp };
FG_ENUM(TextureWrapMode, Repeat, Clamp)

// An RGBA image, 8 bits a channel, row 0 at the bottom. Pixel edits take effect on the GPU copy
// after Apply.
class Texture2D final : public Asset {
  FG_REFLECTED(Texture2D, Asset)

 public:
  Texture2D() = default;
  // Opaque white.
  Texture2D(int width, int height);

  // Decodes a PNG (or another format stb_image reads). On failure returns false with `error`
  // set and keeps the old pixels.
  bool LoadImage(const std::vector<std::uint8_t>& encoded, std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  // Outside the image: clamped to the nearest edge pixel.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Refused when the size is not width * height * 4.
  bool SetPixels(std::vector<std::uint8_t> rgba);
  void Apply() { ++version_; }
  std::uint64_t version() const { return version_; }

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // A shared 1 x 1 white texture, for drawing untextured things through textured paths.
  static const std::shared_ptr<Texture2D>& White();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
