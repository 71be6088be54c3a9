#pragma once

#include <functional>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/math/types.h"

union SDL_Event;

namespace engine {

// How the window's coordinates (points from the top-left) map to screen pixels from the
// bottom-left: the window may show the screen scaled, and with bars beside it.
struct SdlScreenMapping {
  Vector2 windowSize{540.0f, 960.0f};
  Vector2 screenSize{1080.0f, 1920.0f};
  // When set, maps a window point to the screen instead of scaling the whole window; the window
  // owner knows where the picture sits (see Display::WindowToScreenPoint).
  std::function<Vector2(float windowX, float windowY)> windowToScreen;
};

// Turns the window's SDL events into InputEvents. The window owner keeps one and, for each
// event it pumps: `if (auto e = translator.Translate(event, mapping)) Input::Current().Post(*e);`
// Fingers get small ids (0, 1, ...) in the order they touch, reused once lifted. Mouse events
// SDL makes up from touches, key repeats and keys without an engine name are dropped.
class SdlInputTranslator {
 public:
  std::optional<InputEvent> Translate(const SDL_Event& event, const SdlScreenMapping& mapping);

 private:
  int FingerSlot(std::int64_t sdlFinger, bool claim);

  std::vector<std::optional<std::int64_t>> fingers_;  // index = engine finger id
};

// Whether an SDL event sends the application to the background (true) or brings it back
// (false): the phone's lifecycle events, which SDL delivers on Android and iOS, and a desktop
// window minimised or restored. Nothing for any other event.
std::optional<bool> SdlBackgroundChange(const SDL_Event& event);

}  // namespace engine
