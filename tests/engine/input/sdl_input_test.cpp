/*
 * Checks the translation of SDL events into the engine's own input events, and which SDL events
 * send the game to the background. The helpers build events by hand, so no window or device is
 * needed, and Translate turns each into an InputEvent or into nothing when it is to be ignored. A
 * translator remembers which fingers are down, so the order of calls on one translator matters.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"

namespace engine {
namespace {

// Window size, then screen size, then an optional function that replaces the plain scaling. Here a
// window point is doubled and y is flipped, since SDL counts y from the top and the engine from
// the bottom.
const SdlScreenMapping kHalfScale{{540, 960}, {1080, 1920}, {}};

// SDL_Event is a union, so it is zeroed first and then filled through the member that fits the
// type. SDL puts SDL_TOUCH_MOUSEID in which for mouse events it makes from touches.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  event.button.which = which;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

TEST(SdlInputTranslator, MouseIsScaledToScreenPixelsFromTheBottomLeft) {
  SdlInputTranslator translator;
  auto down =
      translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 0), kHalfScale);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, InputEventKind::MouseDown);
  // SDL numbers the right button 3; the engine counts left as 0 and right as 1.
  EXPECT_EQ(down->button, 1);
  // x is 10 * 2 = 20, and y = 0 at the top of the window becomes the full height of 1920.
  EXPECT_EQ(down->position, Vector2(20, 1920));
  EXPECT_FALSE(translator.Translate(
      MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), kHalfScale))
      << "mouse events SDL makes from touches would count a touch twice";
}

TEST(SdlInputTranslator, AWindowWithBarsMapsPointsThroughItsOwner) {
  // A 700 x 960 window showing the 540 x 960 picture with 80-point bars left and right.
  SdlScreenMapping letterboxed{{700, 960}, {540, 960}, [](float x, float y) {
                                 return Vector2{x - 80, 960 - y};
                               }};
  SdlInputTranslator translator;
  auto mouse = translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 350, 480),
                                    letterboxed);
  ASSERT_TRUE(mouse);
  EXPECT_EQ(mouse->position, (Vector2{270, 480})) << "the middle of the window is the middle";
  // The fractions become window points before the owner's function sees them: 0.5 * 700 = 350
  // gives x = 270, and 0.25 * 960 = 240 gives y = 720.
  auto finger = translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f), letterboxed);
  ASSERT_TRUE(finger);
  EXPECT_EQ(finger->position, (Vector2{270, 720}));
}

TEST(SdlInputTranslator, FingersGetSmallIdsReusedOnceLifted) {
  SdlInputTranslator translator;
  EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), kHalfScale)->fingerId,
            0);
  auto second = translator.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 1.0f), kHalfScale);
  EXPECT_EQ(second->fingerId, 1);
  EXPECT_EQ(second->position, Vector2(540, 0));
  auto up = translator.Translate(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f), kHalfScale);
  // The lift still carries the finger's small id; the id becomes free for the next touch after
  // that.
  EXPECT_EQ(up->kind, InputEventKind::TouchUp);
  EXPECT_EQ(up->fingerId, 0);
  EXPECT_EQ(up->position, Vector2(270, 1440));
  // Finger 5 takes the freed 0, while finger 77, still down, keeps its 1. Finger 404 never went
  // down, so its motion gives no event.
  EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 5, 0, 0), kHalfScale)->fingerId, 0);
  EXPECT_EQ(translator.Translate(Finger(SDL_FINGERMOTION, 77, 0, 0), kHalfScale)->fingerId, 1);
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 404, 0, 0), kHalfScale));
}

TEST(SdlInputTranslator, KeysGetEngineNamesAndRepeatsAreDropped) {
  SdlInputTranslator translator;
  struct Case {
    SDL_Keycode key;
    std::string name;
  };
  for (const Case& c : std::vector<Case>{{SDLK_SPACE, "space"},
                                         {SDLK_ESCAPE, "escape"},
                                         {SDLK_a, "a"},
                                         {SDLK_LEFT, "left"},
                                         {SDLK_LCTRL, "left ctrl"},
                                         {SDLK_RETURN, "return"},
                                         {SDLK_F5, "f5"}}) {
    auto event = translator.Translate(Key(SDL_KEYUP, c.key), kHalfScale);
    ASSERT_TRUE(event) << c.name;
    EXPECT_EQ(event->kind, InputEventKind::KeyUp);
    EXPECT_EQ(event->key, c.name);
  }
  // Holding a key makes SDL send further key downs with repeat set; passing them on would look
  // like new presses.
  EXPECT_FALSE(translator.Translate(Key(SDL_KEYDOWN, SDLK_SPACE, 1), kHalfScale));
}

TEST(SdlBackgroundChange, ThePhonesLifecycleAndAMinimisedWindowSendTheGameAway) {
  struct Case {
    Uint32 type;
    Uint8 windowEvent;
    // Empty means the event says nothing about the background, which is not the same as false, a
    // return to the foreground.
    std::optional<bool> background;
  };
  // Losing the focus is not going away: the window can still be in view, so that event gives no
  // answer.
  const Case cases[] = {
      {SDL_APP_WILLENTERBACKGROUND, 0, true},
      {SDL_APP_DIDENTERBACKGROUND, 0, true},
      {SDL_APP_WILLENTERFOREGROUND, 0, false},
      {SDL_APP_DIDENTERFOREGROUND, 0, false},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, std::nullopt},
      {SDL_MOUSEMOTION, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SDL_Event event{};
    event.type = c.type;
    event.window.event = c.windowEvent;
    EXPECT_EQ(SdlBackgroundChange(event), c.background) << c.type << "/" << int(c.windowEvent);
  }
}

}  // namespace
}  // namespace engine
