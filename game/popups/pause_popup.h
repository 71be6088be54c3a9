#pragma once

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

// The pause menu; plays "Click" when it starts.
class PausePopup final : public Popup {
  FG_REFLECTED(PausePopup, Popup)

 public:
  // Plays "Click", raises MainEnumEvent::Pause, Close().
  void Resume();
  // Plays "Click", raises MainEnumEvent::Restart, Close().
  void Home();

  // Nothing writes it.
  engine::Ref<engine::Text> coinsCountText;

 protected:
  void OnAwake() override {}
  void OnStart() override;
};

}  // namespace flockguard
