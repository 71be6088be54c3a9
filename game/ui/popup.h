#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/toolkit/root_provider.h"
#include "game/ui/popup_state_events.h"

namespace flockguard {

class BaseScreen;

// The root component of every popup: opened by a screen from a template, shown and hidden
// through its root provider, destroyed once hidden. Subclasses fill OnAwake and OnStart.
class Popup : public engine::Behaviour {
  FG_REFLECTED(Popup, engine::Behaviour)

 public:
  using StateEvents = PopupStateEvents;

  // The creation step: calls OnAwake.
  void Awake() final;
  // The start step: shows the root (raising `callbacks.opened` when shown) or raises it at once,
  // then calls OnStart.
  void Start() final;

  // Hides and destroys the popup, with the sound "Click"; only the first call does anything.
  void Close();
  // Close without the sound and without looking at whether the popup was closed already. From
  // then on the popup's buttons take no more clicks while it hides.
  void CloseMute();
  // Destroys the popup at once, without hiding effects.
  void FastClose();

  // The screen that opened the popup; null when it was made otherwise or the screen is gone.
  BaseScreen* ParentScreen() const;
  void SetParentScreen(BaseScreen* screen);
  bool IsClosed() const { return isClosed_; }
  RootProvider* Root() const { return root_.get(); }

  StateEvents callbacks;

 protected:
  Popup() = default;

  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;

 private:
  // The opening screen, else the default screen.
  BaseScreen* ClosingScreen() const;
  void TakeNoMoreClicks();
  void RaiseClosedAndDestroy();

  // May be absent: the popup then shows and hides without effects.
  std::unique_ptr<RootProvider> root_;
  engine::Ref<BaseScreen> parentScreen_;
  bool isClosed_ = false;
};

}  // namespace flockguard
