#include "game/ui/popup.h"

#include "engine/core/world.h"
#include "engine/reflect/type_builder.h"
#include "game/audio/sound_player.h"
#include "game/ui/base_screen.h"

namespace flockguard {

FG_DEFINE_TYPE(Popup) {
  type.Field("_root", &Popup::_root)
      .Field("Callbacks", &Popup::Callbacks)
      .Method("Close", &Popup::Close)
      .Method("CloseMute", &Popup::CloseMute)
      .Method("FastClose", &Popup::FastClose);
}

void Popup::Awake() {
  OnAwake();
}

void Popup::Start() {
  if (_root) {
    // An already shown root is not shown again and does not call back: Opened is not raised.
    _root->TryEnable([self = engine::Ref<Popup>(this)] {
      if (self) self->Callbacks.Opened.Invoke();
    });
  } else {
    Callbacks.Opened.Invoke();
  }
  OnStart();
}

void Popup::Close() {
  if (_isClosed) return;
  _isClosed = true;
  CloseMute();
  SoundPlayer::PlaySoundFx("Click");
}

void Popup::CloseMute() {
  if (BaseScreen* screen = ClosingScreen()) screen->ClosePopup();
  if (!_root) {
    RaiseClosedAndDestroy();
    return;
  }
  // A root hidden already (by someone else) leaves the popup as it is.
  _root->TryDisable([self = engine::Ref<Popup>(this)] {
    if (self) self->RaiseClosedAndDestroy();
  });
}

void Popup::FastClose() {
  if (BaseScreen* screen = ClosingScreen()) screen->FastClose();
  if (_root) _root->DisableInstantly();
  RaiseClosedAndDestroy();
}

BaseScreen* Popup::ParentScreen() const {
  return _parentScreen.get();
}

void Popup::SetParentScreen(BaseScreen* screen) {
  _parentScreen = screen;
}

BaseScreen* Popup::ClosingScreen() const {
  if (BaseScreen* screen = ParentScreen()) return screen;
  return BaseScreen::DefaultScreen();
}

void Popup::RaiseClosedAndDestroy() {
  Callbacks.Closed.Invoke();
  engine::Destroy(&gameObject());
}

}  // namespace flockguard
