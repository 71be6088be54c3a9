#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/ui/popup_background_events.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace flockguard {

// The darkening laid under a popup. How it appears and goes is designer wiring of Callbacks;
// the code destroys it itself only when its popup closes fast.
//
// Fields: "Button" (covers the screen; a tap closes the popup unless it was opened with
// skipBlackButton), "Callbacks" ({"OnOpen": [...], "OnClose": [...]}).
// Methods: "Remove" (destroys the background's object, for wiring to OnClose).
class PopupBackground final : public engine::Behaviour {
  FG_REFLECTED(PopupBackground, engine::Behaviour)

 public:
  using CallbackEvents = PopupBackgroundEvents;

  void OnOpen();
  void OnClose();
  void Remove();

  // The canvas group of the background's object, looked up on first use and kept; null when
  // there is none.
  engine::CanvasGroup* CanvasGroup();

  engine::Ref<engine::Button> Button;
  CallbackEvents Callbacks;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool canvasGroupLookedUp_ = false;
};

}  // namespace flockguard
