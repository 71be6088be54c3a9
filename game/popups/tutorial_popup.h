#pragma once

#include <vector>

#include "game/popups/control_prompt.h"
#include "game/ui/popup.h"
#include "game/ui/ui_event.h"

namespace flockguard {

// Shows the prompt of the configured control scheme (InputConfig::type) until the primary
// pointer is pressed. Pauses play once the prompt has faded in and unpauses it when it ends
// (both through MainEnumEvent::Pause, which the flow controller toggles).
//
// Fields: "_controlPrompts" ([{"type": "Taps", "panel": {"$ref": ...}}, ...]),
// "_animationDuration" (default 0.2). Methods: "StartTutorial", "EndTutorial".
class TutorialPopup final : public Popup {
  FG_REFLECTED(TutorialPopup, Popup)

 public:
  void Update() override;

  void StartTutorial();
  void EndTutorial();
  bool IsStarted() const { return isStarted_; }

  UiEvent<> Started;
  UiEvent<> Ended;

  std::vector<ControlPrompt> _controlPrompts;
  float _animationDuration = 0.2f;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  bool isStarted_ = false;
};

}  // namespace flockguard
