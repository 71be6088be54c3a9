#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Pictures of the game area as PNG files. They need a Display (an offscreen one does).
class Screenshot {
 public:
  // Writes the last drawn frame. False, with an error logged, without a display or when the
  // file cannot be written.
  static bool Save(const std::string& path);
  // Saves after frame `frame` (Time::frameCount, from 1) has been drawn.
  static bool SaveAtFrame(std::string path, std::int64_t frame);
  // Reads "FILE@FRAME" (as given on the command line) and schedules it. False, with `error`
  // naming what is wrong, for a malformed request or without a display.
  static bool ScheduleRequest(std::string_view request, std::string& error);
};

}  // namespace engine
