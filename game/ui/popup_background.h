#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/ui/popup_background_events.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace flockguard {

// The darkening laid under a popup. How it appears and goes is designer wiring of `callbacks`;
// the code destroys it itself only when its popup closes fast.
class PopupBackground final : public engine::Behaviour {
  FG_REFLECTED(PopupBackground, engine::Behaviour)

 public:
  using CallbackEvents = PopupBackgroundEvents;

  void OnOpen();
  void OnClose();
  // Destroys the background's object, for wiring to onClose.
  void Remove();

  // The canvas group of the background's object, looked up on first use and kept; null when
  // there is none.
  engine::CanvasGroup* CanvasGroup();

  // Covers the screen; a tap closes the popup unless it was opened with skipBlackButton.
  engine::Ref<engine::Button> button;
  CallbackEvents callbacks;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  bool canvasGroupLookedUp_ = false;
};

}  // namespace flockguard
