#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Pictures of the game area as PNG files. They need a Display (an offscreen one does).
class Screenshot {
 public:
  // Writes the last drawn frame. False, with an error logged, without a display or when the
  // file cannot be written.
  static bool Save(const std::string& path);
  // Saves after frame `frame` (Time::frameCount, from 1) has been drawn; the display keeps the
  // requests not yet written and those that failed. False, with an error logged, without a
  // display.
  static bool SaveAtFrame(std::string path, std::int64_t frame);
};

}  // namespace engine
