/*
 * Translates SDL events into the engine's own input events, with positions in screen pixels from
 * the bottom-left corner. Translate drops what the engine has no use for, converts positions
 * through FromWindow, and maps buttons, keys and fingers to engine names and numbers. The only
 * state kept between events is the finger table, so a finger's down, motion and up events must all
 * pass through the same translator.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/key_names.h"

namespace engine {
namespace {

// Scales to screen size and flips y. With a 540x960 window and a 1080x1920 screen the scale is 2,
// so window point (270, 240) becomes (540, 1440).
Vector2 FromWindow(float x, float y, const SdlScreenMapping& mapping) {
  if (mapping.windowToScreen) return mapping.windowToScreen(x, y);
  const Vector2 scale = mapping.screenSize / mapping.windowSize;
  return Vector2{x * scale.x, (mapping.windowSize.y - y) * scale.y};
}

// The numbering differs from SDL's, where middle is 2 and right is 3; here right is 1 and middle
// is 2. Other buttons yield nothing.
std::optional<int> EngineButton(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // SDL capitalises its names, so "Left Ctrl" must become "left ctrl" to match the set. The
  // unsigned char parameter matters because std::tolower is undefined for negative values, which
  // non-ASCII bytes could give.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!IsKeyName(name)) return std::nullopt;
  return name;
}

}  // namespace

// Returns the finger's existing slot, or with `claim` gives it the lowest free one, growing the
// table when none is free. If fingers 0 and 1 are down and 0 lifts, the next new finger becomes 0
// while 1 keeps its number.
int SdlInputTranslator::FingerSlot(std::int64_t sdlFinger, bool claim) {
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i] == sdlFinger) return static_cast<int>(i);
  }
  if (!claim) return -1;
  auto free = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), std::nullopt);
  *free = sdlFinger;
  return static_cast<int>(free - fingers_.begin());
}

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event,
                                                        const SdlScreenMapping& mapping) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // The same touch also arrives as finger events, so letting this through would report it
      // twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent::Mouse(InputEventKind::MouseMove,
                               FromWindow(static_cast<float>(event.motion.x),
                                          static_cast<float>(event.motion.y), mapping));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<int> button = EngineButton(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || !button) return std::nullopt;
      return InputEvent::Mouse(
          event.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp,
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y),
                     mapping),
          *button);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger-down event claims a slot; motion or lifting of a finger not in the table
      // gives -1 and is dropped.
      const int finger = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) return std::nullopt;
      // Finger positions are 0..1 of the window, from the top-left.
      const Vector2 position = FromWindow(event.tfinger.x * mapping.windowSize.x,
                                          event.tfinger.y * mapping.windowSize.y, mapping);
      InputEventKind kind = InputEventKind::TouchMove;
      if (event.type == SDL_FINGERDOWN) kind = InputEventKind::TouchDown;
      if (event.type == SDL_FINGERUP) {
        kind = InputEventKind::TouchUp;
        // Frees the slot for the next touch; `finger` still holds the number that this last event
        // carries.
        fingers_[static_cast<std::size_t>(finger)].reset();
      }
      return InputEvent::Touch(kind, finger, position);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return std::nullopt;
      std::optional<std::string> name = KeyName(event.key.keysym.sym);
      if (!name) return std::nullopt;
      return InputEvent::Key(
          event.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp,
          std::move(*name));
    }
    default:
      return std::nullopt;
  }
}

// The "will" and "did" events give the same answer, so one switch can be reported twice in a row.
// An empty result means no change, which is not the same as false.
std::optional<bool> SdlBackgroundChange(const SDL_Event& event) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      return true;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) return false;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace engine
