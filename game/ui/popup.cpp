#include "game/ui/popup.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/sound_player.h"
#include "game/ui/base_screen.h"

namespace flockguard {

FG_DEFINE_TYPE(Popup) {
  type.Field("_root", &Popup::root_)
      .Field("Callbacks", &Popup::callbacks)
      .Method("Close", &Popup::Close)
      .Method("CloseMute", &Popup::CloseMute)
      .Method("FastClose", &Popup::FastClose);
}

void Popup::Awake() {
  OnAwake();
}

void Popup::Start() {
  if (root_) {
    // An already shown root is not shown again and does not call back: Opened is not raised.
    root_->TryEnable([self = engine::Ref<Popup>(this)] {
      if (self) self->callbacks.opened.Invoke();
    });
  } else {
    callbacks.opened.Invoke();
  }
  OnStart();
}

void Popup::Close() {
  if (isClosed_) return;
  isClosed_ = true;
  CloseMute();
  SoundPlayer::PlaySoundFx("Click");
}

void Popup::CloseMute() {
  TakeNoMoreClicks();
  if (BaseScreen* screen = ClosingScreen()) screen->ClosePopup();
  if (!root_) {
    RaiseClosedAndDestroy();
    return;
  }
  // A root hidden already (by someone else) leaves the popup as it is.
  root_->TryDisable([self = engine::Ref<Popup>(this)] {
    if (self) self->RaiseClosedAndDestroy();
  });
}

void Popup::FastClose() {
  if (BaseScreen* screen = ClosingScreen()) screen->FastClose();
  if (root_) root_->DisableInstantly();
  RaiseClosedAndDestroy();
}

void Popup::TakeNoMoreClicks() {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = &gameObject().AddComponent<engine::CanvasGroup>();
  // Still blocking: a press on the leaving popup must not reach what lies under it either.
  group->interactable = false;
}

BaseScreen* Popup::ParentScreen() const {
  return parentScreen_.get();
}

void Popup::SetParentScreen(BaseScreen* screen) {
  parentScreen_ = screen;
}

BaseScreen* Popup::ClosingScreen() const {
  if (BaseScreen* screen = ParentScreen()) return screen;
  return BaseScreen::DefaultScreen();
}

void Popup::RaiseClosedAndDestroy() {
  callbacks.closed.Invoke();
  engine::Destroy(&gameObject());
}

}  // namespace flockguard
