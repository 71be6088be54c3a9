#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <charconv>

#include "engine/log/log.h"
#include "engine/render/display.h"

namespace engine {

bool Screenshot::Save(const std::string& path) {
  if (!Display::HasCurrent()) {
    Log::Error("Screenshot '{}': nothing is drawn without a display", path);
    return false;
  }
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels = Display::Current().ReadPixels(width, height);
  if (width == 0 || height == 0) {
    Log::Error("Screenshot '{}': no frame has been drawn yet", path);
    return false;
  }
  // Rows come bottom first; PNG wants the top first.
  stbi_flip_vertically_on_write(1);
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    Log::Error("Screenshot '{}': cannot write the file", path);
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
  Display::Current().ScheduleScreenshot(std::move(path), frame);
  return true;
}

bool Screenshot::ScheduleRequest(std::string_view request, std::string& error) {
  const std::size_t at = request.rfind('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == request.size()) {
    error = fmt::format("screenshot request '{}' is not FILE@FRAME", request);
    return false;
  }
  const std::string_view number = request.substr(at + 1);
  std::int64_t frame = 0;
  const auto [end, code] = std::from_chars(number.data(), number.data() + number.size(), frame);
  if (code != std::errc() || end != number.data() + number.size() || frame < 1) {
    error =
        fmt::format("screenshot request '{}': '{}' is not a frame number from 1", request, number);
    return false;
  }
  if (!Display::HasCurrent()) {
    error = fmt::format(
        "screenshot request '{}': nothing is drawn without a display "
        "(use SDL_VIDEODRIVER=offscreen)",
        request);
    return false;
  }
  Display::Current().ScheduleScreenshot(std::string(request.substr(0, at)), frame);
  return true;
}

}  // namespace engine
