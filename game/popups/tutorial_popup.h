#pragma once

#include <vector>

#include "game/popups/control_prompt.h"
#include "game/ui/popup.h"
#include "game/ui/ui_event.h"

namespace flockguard {

// Shows the prompt of the configured control scheme (InputConfig::type) until the primary
// pointer is pressed; its template holds the game time while it is open (GameTimeHold). It
// raises MainEnumEvent::Pause once the prompt has faded in and again when it ends, for a flow
// controller that toggles on it.
class TutorialPopup final : public Popup {
  FG_REFLECTED(TutorialPopup, Popup)

 public:
  void Update() override;

  void StartTutorial();
  void EndTutorial();
  bool IsStarted() const { return isStarted_; }

  UiEvent<> started;
  UiEvent<> ended;

  std::vector<ControlPrompt> controlPrompts;
  float animationDuration = 0.2f;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  bool isStarted_ = false;
};

}  // namespace flockguard
