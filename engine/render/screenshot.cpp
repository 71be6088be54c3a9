/*
 * Saves the display's pixels as a PNG, either at once or by handing the path and frame number to
 * the display for later. Both ways refuse with a logged error when there is no display.
 */
#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

#include "engine/log/log.h"
#include "engine/render/display.h"

namespace engine {

bool Screenshot::Save(const std::string& path) {
  if (!Display::HasCurrent()) {
    Log::Error("Screenshot '{}': nothing is drawn without a display", path);
    return false;
  }
  int width = 0, height = 0;
  // Fills in width and height; the zeros they start with are how a missing frame is recognised
  // below.
  std::vector<std::uint8_t> pixels = Display::Current().ReadPixels(width, height);
  if (width == 0 || height == 0) {
    Log::Error("Screenshot '{}': no frame has been drawn yet", path);
    return false;
  }
  // Rows come bottom first; PNG wants the top first.
  stbi_flip_vertically_on_write(1);
  errno = 0;  // stb does not say why a write failed; opening the file sets errno
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    // Copied before logging, which could itself change errno.
    const int failure = errno;
    Log::Error("Screenshot '{}': cannot write the file: {}", path,
               failure != 0 ? std::strerror(failure) : "the picture could not be encoded");
    return false;
  }
  Log::Info("Screenshot saved to {}", path);
  return true;
}

bool Screenshot::SaveAtFrame(std::string path, std::int64_t frame) {
  if (!Display::HasCurrent()) {
    Log::Error("Screenshot '{}' at frame {}: nothing is drawn without a display", path, frame);
    return false;
  }
  // This only queues the request, so the true below does not mean that a file was written.
  Display::Current().ScheduleScreenshot(std::move(path), frame);
  return true;
}

}  // namespace engine
