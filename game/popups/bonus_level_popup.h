#pragma once

#include <functional>

#include "game/ui/popup.h"

namespace flockguard {

// Offers a special level for watching an advertisement (a placeholder: no advertisement is
// shown).
class BonusLevelPopup final : public Popup {
  FG_REFLECTED(BonusLevelPopup, Popup)

 public:
  // Keeps the callback NoThanks runs.
  void Initialize(std::function<void()> endAction);
  // Calls the kept callback if any, then Close().
  void NoThanks();
  // Logs "This ADS Invoke", then Close().
  void SetSpecialLevel();

 protected:
  void OnAwake() override {}
  void OnStart() override {}

 private:
  std::function<void()> endClickAction_;
};

}  // namespace flockguard
