#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/forward_renderer.h"

struct SDL_Window;

namespace engine {

class World;

struct DisplayOptions {
  std::string title = "Flockguard";
  // The window's size in window points; the reference screen is 1080 x 1920.
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
};

// The window and its GLES 3.0 context, and drawing: while it lives, FrameStage::Render draws
// the cameras and the interface into an offscreen picture of the game area, then shows it in
// the window. The game area is the largest centred 9:16 rectangle of the window, so a resized
// window keeps the aspect with bars. With SDL_VIDEODRIVER=offscreen the same runs without a
// display (EGL pbuffer on Mesa). Headless runs make no Display.
class Display {
 public:
  // Throws std::runtime_error naming what failed (video driver, window, context, shaders).
  Display(World& world, DisplayOptions options = {});
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  static Display& Current();
  static bool HasCurrent();

  SDL_Window* window() const { return window_; }
  // (x, y, width, height) in drawable pixels, y from the bottom.
  glm::ivec4 gameArea() const;
  // A window point (SDL mouse/touch coordinates: from the top-left, in window units) as a screen
  // point: pixels of the game area from its bottom-left.
  Vector2 WindowToScreenPoint(float windowX, float windowY) const;

  // What FrameStage::Render does: draw, take the screenshots asked for, show.
  void RenderFrame();
  const FrameStats& lastFrame() const { return lastFrame_; }

  // The last drawn picture, RGBA rows from the bottom.
  std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;
  struct ScreenshotRequest {
    std::string path;
    std::int64_t frame;
  };
  // Saves the picture after frame `frame` (Time::frameCount) is drawn.
  void ScheduleScreenshot(std::string path, std::int64_t frame);
  // Asked for, but their frame has not been drawn yet.
  const std::vector<ScreenshotRequest>& pendingScreenshots() const { return screenshots_; }
  // Due, but the file could not be written (the log says why).
  const std::vector<ScreenshotRequest>& failedScreenshots() const { return failedScreenshots_; }

 private:
  void EnsureTarget(const glm::ivec2& size);

  World& world_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<ForwardRenderer> renderer_;
  unsigned framebuffer_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
  glm::ivec2 targetSize_{0, 0};
  FrameStats lastFrame_;
  std::vector<ScreenshotRequest> screenshots_;
  std::vector<ScreenshotRequest> failedScreenshots_;
  int stageCallback_ = 0;
  Display* previous_ = nullptr;
};

}  // namespace engine
