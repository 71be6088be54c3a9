/*
 * Opens an SDL window with a GLES 3.0 context and shows the world's picture in it. The constructor
 * hooks RenderFrame into the world's Render stage; each run draws into an offscreen framebuffer,
 * saves the screenshots that are due, copies the picture to the centre of the window and swaps.
 * The newest Display becomes the current one and remembers the one before it. The world must
 * outlive the Display, whose destructor removes the hook.
 */
#include "engine/render/display.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/screenshot.h"

namespace engine {
namespace {

Display* currentDisplay = nullptr;

glm::ivec2 DrawableSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  // At least one pixel each way keeps buffer sizes and divisions valid when the window reports
  // zero.
  return {std::max(w, 1), std::max(h, 1)};
}

// The largest 9:16 rectangle centred in `size`.
glm::ivec4 PortraitArea(const glm::ivec2& size) {
  // Tries the full width first and falls back to the full height. For 1920 x 1080, h would be
  // 3413, so h becomes 1080 and w 607, with 656 pixels to the left. The result holds x, y, width
  // and height in that order.
  int w = size.x, h = size.x * 16 / 9;
  if (h > size.y) {
    h = size.y;
    w = size.y * 9 / 16;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return {(size.x - w) / 2, (size.y - h) / 2, w, h};
}

}  // namespace

Display::Display(World& world, DisplayOptions options) : world_(world) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(
        fmt::format("cannot start video ({}); without a display set SDL_VIDEODRIVER=offscreen",
                    SDL_GetError()));
  }
  // GLES 3.0, the same API as on phones.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  // SDL uses these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(options.width, 1), std::max(options.height, 1), flags);
  if (window_ == nullptr) {
    // The text is copied first because the cleanup calls below may replace SDL's error message.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the window: " + error);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make a GLES 3.0 context: " + error);
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  try {
    renderer_ = std::make_unique<ForwardRenderer>();
  } catch (...) {
    // A constructor that throws does not get its destructor run, so everything opened so far is
    // released here, in reverse order.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
  Log::Info("Display: {} on {} ({})", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)), SDL_GetCurrentVideoDriver());
  previous_ = currentDisplay;
  currentDisplay = this;
  // The callback captures `this`, so the object must stay at its address until the destructor
  // removes the callback.
  stageCallback_ = world_.AddStageCallback(FrameStage::Render, [this] { RenderFrame(); });
}

Display::~Display() {
  // Removed first, so that no frame can be drawn while the rest is taken apart.
  world_.RemoveStageCallback(stageCallback_);
  if (currentDisplay == this) currentDisplay = previous_;
  // GL deletes act on the current context, which may belong to another Display. The renderer is
  // reset by hand because as a member it would otherwise be destroyed after this body, when the
  // context is gone.
  SDL_GL_MakeCurrent(window_, context_);
  renderer_.reset();
  // GL ignores the name zero, so this also works if no frame was ever drawn.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display& Display::Current() {
  if (currentDisplay == nullptr) throw std::logic_error("no Display exists");
  return *currentDisplay;
}

bool Display::HasCurrent() {
  return currentDisplay != nullptr;
}

glm::ivec4 Display::gameArea() const {
  return PortraitArea(DrawableSize(window_));
}

// Converts window units, with y down from the top, into game pixels, with y up from the bottom of
// the portrait area. With a 400 x 800 window and an 800 x 1600 drawable the scale is 2 and the
// area starts at (0, 89), so (100, 200) becomes (200, 1200) and then (200, 1111). Points on the
// bars are not clamped: they come out negative or beyond the area's size.
Vector2 Display::WindowToScreenPoint(float windowX, float windowY) const {
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const glm::ivec2 drawable = DrawableSize(window_);
  const float scaleX = static_cast<float>(drawable.x) / static_cast<float>(std::max(windowW, 1));
  const float scaleY = static_cast<float>(drawable.y) / static_cast<float>(std::max(windowH, 1));
  const glm::ivec4 area = gameArea();
  const float pixelX = windowX * scaleX;
  const float pixelY = static_cast<float>(drawable.y) - windowY * scaleY;
  return {pixelX - static_cast<float>(area.x), pixelY - static_cast<float>(area.y)};
}

void Display::EnsureTarget(const glm::ivec2& size) {
  // Storage is allocated again only when the size changes; the three GL names are made once and
  // reused.
  if (size == targetSize_ && framebuffer_ != 0) return;
  if (framebuffer_ == 0) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("Display: the {} x {} picture buffer is incomplete", size.x, size.y);
  // Stored even when the buffer is incomplete, so the error is logged once per size and not every
  // frame.
  targetSize_ = size;
}

void Display::RenderFrame() {
  // Another Display may have made its own context current since the last frame.
  SDL_GL_MakeCurrent(window_, context_);
  const glm::ivec4 area = gameArea();
  // The picture is drawn apart from the window so that it can be read back after showing.
  EnsureTarget({area.z, area.w});
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Measures the CPU time spent in Render. The GPU may still be working when it ends.
  const auto start = std::chrono::steady_clock::now();
  lastFrame_ = renderer_->Render({0, 0, area.z, area.w});
  lastFrame_.submitSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::int64_t frame = world_.clock().frameCount;
  std::vector<ScreenshotRequest> due;
  // A request is due once the frame counter has reached its frame, so one for a frame already past
  // is taken at the next drawing. Due requests move to their own list, so saving does not run
  // while screenshots_ is being changed.
  std::erase_if(screenshots_, [&](ScreenshotRequest& pending) {
    if (pending.frame > frame) return false;
    due.push_back(std::move(pending));
    return true;
  });
  for (ScreenshotRequest& request : due) {
    // Failed requests are kept in failedScreenshots_ and are not tried again here.
    if (!Screenshot::Save(request.path)) failedScreenshots_.push_back(std::move(request));
  }

  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test also limits clears and blits, so one left on by the renderer could cut off
  // the bars or the picture.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Source and target have the same size, so the picture is copied pixel for pixel, inside the
  // black bars left by the clear.
  glBlitFramebuffer(0, 0, area.z, area.w, area.x, area.y, area.x + area.z, area.y + area.w,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SDL_GL_SwapWindow(window_);
}

// Returns four bytes per pixel, with the bottom row first as GL delivers it. The size is that of
// the last target drawn to, not the window's present size. Without a framebuffer the bytes are all
// zero.
std::vector<std::uint8_t> Display::ReadPixels(int& width, int& height) const {
  width = targetSize_.x;
  height = targetSize_.y;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                   static_cast<std::size_t>(height) * 4);
  if (framebuffer_ == 0) return pixels;
  SDL_GL_MakeCurrent(window_, context_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // llvmpipe may still be drawing the picture on its own threads, and once the picture is no
  // longer the draw target its read-back does not wait for them: without this a read finds the
  // frame before, or half of this one.
  glFinish();
  // Rows are written without padding, as the size of `pixels` assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}

// Only queues the request; RenderFrame saves it.
void Display::ScheduleScreenshot(std::string path, std::int64_t frame) {
  screenshots_.push_back({std::move(path), frame});
}

}  // namespace engine
