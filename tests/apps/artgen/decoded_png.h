#pragma once

#include <stb_image.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace flockguard::artgen {

// A PNG read back into 8-bit RGBA, rows from the top as written.
class DecodedPng {
 public:
  explicit DecodedPng(const std::vector<std::uint8_t>& png) {
    // The engine's loader flips rows for its own use; this reader wants them as stored.
    stbi_set_flip_vertically_on_load_thread(0);
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width_,
                                            &height_, &channels, 4);
    if (pixels == nullptr) throw std::runtime_error(stbi_failure_reason());
    channels_ = channels;
    rgba_.assign(pixels, pixels + static_cast<std::size_t>(width_) * height_ * 4);
    stbi_image_free(pixels);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int channelsInFile() const { return channels_; }
  // Channel 0..3 (r, g, b, a) of pixel (x, y).
  int At(int x, int y, int channel) const {
    return rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4 + channel];
  }
  int Alpha(int x, int y) const { return At(x, y, 3); }

 private:
  int width_ = 0;
  int height_ = 0;
  int channels_ = 0;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace flockguard::artgen
